// Builds the main window's controls at their design places and its menus.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "apply_texts.h"
#include "bar_widget.h"
#include "drawings.h"
#include "fitted_caption.h"
#include "form1.h"
#include "form1_design.h"
#include "make_widget.h"
#include "picture_view.h"
#include "windows_on_screen.h"

namespace mnx {

namespace {

// With no caption given, the frame shows no title.
QGroupBox* MakeFrame(QWidget* parent, const char* name, const Rect& r,
                     const Twips& twips, const QString& caption = {}) {
  return Make<QGroupBox>(parent, name, r, twips, caption);
}

}  // namespace

// Makes every control once and wires none of them. The Connect methods, which the constructor
// calls after this, attach the handlers, so each pointer field they use must already be set here.
void Form1::BuildControls() {
  // Coordinates inside the client widget start below the menu bar, so the design places need no
  // room for it.
  auto* client = new QWidget(this);
  client->setObjectName("Form1Client");
  setCentralWidget(client);
  const Twips& t = twips_;

  // Frame1, lblpfad, Frame2, txtErg, txtAvg and imgBild take their places from the state's layout,
  // which ShowLayout applies again at every Refresh. The other controls keep their fixed design
  // places.
  frame1_ = MakeFrame(client, "Frame1", s_.layout.frame1, t);
  lblpfad_ = Make<QLabel>(frame1_, "lblpfad", s_.layout.lblpfad, t);
  lblpfad_->setFrameStyle(QFrame::Box | QFrame::Plain);
  // The captions keep their design places in every language: one that needs
  // more room than its place gives is drawn a little smaller (the places
  // were made for a narrower font than ours; "Start X" already needs it).
  MakeAt<FittedCaption>(kForm1DesignPlaces, frame1_, "Label1", t, "Start X");
  MakeAt<FittedCaption>(kForm1DesignPlaces, frame1_, "Label2", t, "Start Y");
  txtStartX_ = MakeAt<QLineEdit>(kForm1DesignPlaces, frame1_, "txtStartX", t);
  txtStartY_ = MakeAt<QLineEdit>(kForm1DesignPlaces, frame1_, "txtStartY", t);
  MakeAt<FittedCaption>(kForm1DesignPlaces, frame1_, "Label3", t, "Ende X");
  MakeAt<FittedCaption>(kForm1DesignPlaces, frame1_, "Label4", t, "Ende Y");
  txtEndeX_ = MakeAt<QLineEdit>(kForm1DesignPlaces, frame1_, "txtEndeX", t);
  txtEndeY_ = MakeAt<QLineEdit>(kForm1DesignPlaces, frame1_, "txtEndeY", t);
  chkLogX_ =
      MakeAt<QCheckBox>(kForm1DesignPlaces, frame1_, "chkLogX", t, "log");
  chkLogY_ =
      MakeAt<QCheckBox>(kForm1DesignPlaces, frame1_, "chkLogY", t, "log");
  txtFormatX_ = MakeAt<QLineEdit>(kForm1DesignPlaces, frame1_, "txtFormatX", t);
  txtFormatY_ = MakeAt<QLineEdit>(kForm1DesignPlaces, frame1_, "txtFormatY", t);
  // It is left empty here: Start sets the start-up hint once the settings are loaded.
  label5_ = MakeAt<FittedCaption>(kForm1DesignPlaces, frame1_, "Label5", t, "");
  // FittedCaption measures and draws with the label's alignment plus word wrap, so the hint's
  // lines start at the top left corner and shrink from there.
  label5_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  chkAchsenVerstecken_ =
      MakeAt<QCheckBox>(kForm1DesignPlaces, frame1_, "chkAchsenVerstecken", t,
                        "Achsen verstecken");
  picAchsen_ = MakeAt<PictureControl>(kForm1DesignPlaces, frame1_, "PicAchsen",
                                      t, DrawingPainter(Drawing::AchsenButton));
  picHelp_ = MakeAt<PictureControl>(kForm1DesignPlaces, frame1_, "picHelp", t,
                                    DrawingPainter(Drawing::HelpButton));
  picSEM_ = MakeAt<PictureControl>(kForm1DesignPlaces, frame1_, "picSEM", t,
                                   DrawingPainter(Drawing::SemButton));
  // frameSem is looked up in the design table by name because it is a frame, not a plain control.
  // Its own children are placed inside it.
  frameSem_ = MakeFrame(frame1_, "frameSem",
                        PlaceOf(kForm1DesignPlaces, "frameSem"), t);
  // Hidden at start. It shows only when the tilt compensation is used.
  frameSem_->hide();
  // Its text needs three lines at the window's font in either language,
  // and the place holds two.
  MakeAt<FittedCaption>(kForm1DesignPlaces, frameSem_, "Label10", t,
                        "Kipp-Winkel Kompensation: AN");
  MakeAt<FittedCaption>(kForm1DesignPlaces, frameSem_, "Label12", t, "Winkel");
  txtWinkel_ = MakeAt<QLineEdit>(kForm1DesignPlaces, frameSem_, "txtWinkel", t);
  MakeAt<FittedCaption>(kForm1DesignPlaces, frameSem_, "Label11", t, "Faktor:");
  lblKomp_ = MakeAt<QLabel>(kForm1DesignPlaces, frameSem_, "lblKomp", t);
  lblCoords_ = MakeAt<QLabel>(kForm1DesignPlaces, frame1_, "lblCoords", t);
  // Never shown. Refresh still keeps its text equal to the state's lblCoords.
  lblCoords_->hide();
  // Below the frame's visible height: never seen, but it holds the focus.
  txtCoords_ = MakeAt<QLineEdit>(kForm1DesignPlaces, frame1_, "txtCoords", t);

  frame2_ = MakeFrame(client, "Frame2", s_.layout.frame2, t);
  cmdAdd_ =
      MakeAt<QPushButton>(kForm1DesignPlaces, frame2_, "cmdAdd", t, "&Add");
  cmdCls_ =
      MakeAt<QPushButton>(kForm1DesignPlaces, frame2_, "cmdCls", t, "cl&s");
  cmdCopy_ =
      MakeAt<QPushButton>(kForm1DesignPlaces, frame2_, "cmdCopy", t, "&copy");
  txtErg_ = Make<QPlainTextEdit>(frame2_, "txtErg", s_.layout.txtErg, t);
  // With no wrapping and both scrollbars always on, the viewport keeps the same size as the list
  // grows, and a long line scrolls sideways.
  txtErg_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtErg_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtErg_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtAvg_ = Make<QPlainTextEdit>(frame2_, "txtAvg", s_.layout.txtAvg, t);

  imgBild_ = new PictureView(client);
  PlaceWidget(imgBild_, s_.layout.imgBild, t);
  static constexpr std::array<const char*, 4> kBarNames = {
      "lblXAchse", "lblXTick", "lblYAchse", "lblYTick"};
  for (int i = 0; i < 4; ++i) {
    // The bars are made after imgBild as siblings under the same parent. Later siblings paint on
    // top, so this order keeps the bars visible over the picture; making them first would hide
    // them beneath it.
    bars_[i] = new BarWidget(kBarNames[i], client);
  }
  // The list-column panels come when first shown (TwoClick, Help), over
  // everything built here; the bars lie over the picture.

  // The window's own tooltips, shown until a language file gives others.
  txtStartX_->setToolTip(
      ToolTipFor("Startwert der Achse; bei logarithmischer Auftragung muss "
                 "hier die 10er Potenz hin"));
  picAchsen_->setToolTip(ToolTipFor("Achsen durch zwei Klicks festlegen"));
  picHelp_->setToolTip(ToolTipFor("Hilfe anzeigen"));
  picSEM_->setToolTip(ToolTipFor("Kipp-Winkel Korrektur (für SEM Bilder)"));

  // The timer is not started here. Start starts it after the command line's file is opened and the
  // saved work is taken.
  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setInterval(400);

  new WindowsOnScreen(this);
}

void Form1::BuildMenus() {
  QMenuBar* bar = menuBar();
  // The object name identifies each menu, as it does each widget.
  auto addMenu = [bar](const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    return menu;
  };
  auto addItem = [](QMenu* menu, const char* name, const QString& caption,
                    const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // With WindowShortcut, an item's key works whenever this window is active, not only while its
    // menu is open. An empty sequence gives the item no key.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
  };
  Form1Menus& m = menus_;

  // The German captions stand until the language's texts are applied.
  m.mnuDatei = addMenu("mnuDatei", "&Datei");
  m.mnuSaveSettings = addItem(m.mnuDatei, "mnuSaveSettings", "&Speichern",
                              QKeySequence("Ctrl+S"));
  m.mnuLoadSettings =
      addItem(m.mnuDatei, "mnuLoadSettings", "&Laden", QKeySequence("Ctrl+O"));
  m.mnuBildVonClipb =
      addItem(m.mnuDatei, "mnuBildVonClipb", "Bild aus Zwischenableage laden");

  m.mnuAction = addMenu("mnuAction", "Achse&n");
  m.mnuSwapAchse = addItem(m.mnuAction, "mnuSwapAchse",
                           "&Aktiviere andere Achse", QKeySequence(Qt::Key_F2));
  m.mnuCropAxes =
      addItem(m.mnuAction, "mnuCropAxes", "&Beide Achsen gleich lang",
              QKeySequence(Qt::Key_F3));

  m.mnuSettings = addMenu("mnuSettings", "&Einstellungen");
  m.mnuEinstellungen = addItem(m.mnuSettings, "mnuEinstellungen",
                               "&Einstellungen", QKeySequence(Qt::Key_F4));
  // Checkable, so the entry can show whether the settings window is open.
  m.mnuEinstellungen->setCheckable(true);
  // Hidden and disabled, shortcut included: the association window is not
  // offered to the user, the start-up keeps the association current.
  m.mnuFileAssoc = addItem(m.mnuSettings, "mnuFileAssoc", "Dateien&dungen...",
                           QKeySequence(Qt::Key_F5));
  m.mnuFileAssoc->setVisible(false);
  m.mnuFileAssoc->setEnabled(false);

  m.mnuLanguages = addMenu("mnuLanguages", "Sprache");
  // Index 0 is English and 1 is German, the same order as the mnuLanguage array. Each name carries
  // its index in parentheses.
  m.mnuLanguage[0] = addItem(m.mnuLanguages, "mnuLanguage(0)", "Englisch");
  m.mnuLanguage[1] = addItem(m.mnuLanguages, "mnuLanguage(1)", "Deutsch");
  // Checkable, so each entry can show whether it is the chosen language.
  for (QAction* language : m.mnuLanguage) language->setCheckable(true);

  m.mnuInfo = addMenu("mnuInfo", "&?");
  m.mnuHelp = addItem(m.mnuInfo, "mnuHelp", "Hilfe", QKeySequence(Qt::Key_F1));
  m.mnuAbout = addItem(m.mnuInfo, "mnuAbout", "Ü&ber");
}

}  // namespace mnx
