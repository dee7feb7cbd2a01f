// The main window's aids for seeing what is measured: the magnifier, the
// marks of the taken points and undo of the list's changes, with their
// menus.
#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>

#include "app/form1_input.h"
#include "app/straighten_mode.h"
#include "form1.h"
#include "measure/axis_scale.h"
#include "picture_overlays.h"
#include "picture_view.h"
#include "view_preferences.h"

namespace mnx {

namespace {

// A hand edit of the list becomes a step of its history, and reaches the
// statistics and the marks, once typing pauses, so a long list stays quick
// to type in.
constexpr int kListEditPauseMs = 250;

QAction* AddEntry(QMenu* menu, const char* name, const QString& caption,
                  const QList<QKeySequence>& shortcuts = {}) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  action->setShortcuts(shortcuts);
  action->setShortcutContext(Qt::WindowShortcut);
  return action;
}

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z: the keys of undo and redo.
bool IsPointUndoKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers m =
      event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                           Qt::AltModifier | Qt::MetaModifier);
  if (event.key() == Qt::Key_Z) {
    return m == Qt::ControlModifier ||
           m == (Qt::ControlModifier | Qt::ShiftModifier);
  }
  return event.key() == Qt::Key_Y && m == Qt::ControlModifier;
}

}  // namespace

void Form1::BuildViewMenus() {
  Form1Menus& m = menus_;
  m.mnuDatei->addSeparator();
  m.mnuUndo = AddEntry(m.mnuDatei, "mnuUndo", "Letzten Punkt &rückgängig",
                       {QKeySequence("Ctrl+Z")});
  m.mnuRedo = AddEntry(m.mnuDatei, "mnuRedo", "Letzten Punkt &wiederherstellen",
                       {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});

  m.mnuSettings->addSeparator();
  m.mnuLupe = AddEntry(m.mnuSettings, "mnuLupe", "&Lupe", {Qt::Key_F6});
  m.mnuLupe->setCheckable(true);
  m.mnuLupenFaktoren = m.mnuSettings->addMenu("Lupen&faktor");
  m.mnuLupenFaktoren->setObjectName("mnuLupenFaktoren");
  auto* factors = new QActionGroup(this);
  for (std::size_t i = 0; i < kMagnifications.size(); ++i) {
    const QString name = QString("mnuLupenFaktor(%1)").arg(i);
    QAction* factor = AddEntry(m.mnuLupenFaktoren, name.toUtf8().constData(),
                               QString("&%1x").arg(kMagnifications[i]));
    factor->setCheckable(true);
    factors->addAction(factor);
    m.mnuLupenFaktor[i] = factor;
  }
  m.mnuPunkteZeigen = AddEntry(m.mnuSettings, "mnuPunkteZeigen",
                               "&Punkte zeigen", {Qt::Key_F7});
  m.mnuPunkteZeigen->setCheckable(true);
}

void Form1::ConnectViewEvents() {
  overlays_ = new PictureOverlays(imgBild_);
  SetViewOptions(LoadViewOptions());

  Form1Menus& m = menus_;
  connect(m.mnuUndo, &QAction::triggered, this, [this] {
    if (UndoStraighteningStep(false)) return;
    mnuUndo_Click(s_, platform_.DecimalSeparator());
    Refresh();
  });
  connect(m.mnuRedo, &QAction::triggered, this, [this] {
    if (UndoStraighteningStep(true)) return;
    mnuRedo_Click(s_, platform_.DecimalSeparator());
    Refresh();
  });
  connect(m.mnuLupe, &QAction::triggered, this, [this](bool on) {
    ViewOptions options = overlays_->options();
    options.magnifier = on;
    SetViewOptions(options);
    SaveViewOptions(options);
  });
  for (std::size_t i = 0; i < kMagnifications.size(); ++i) {
    connect(m.mnuLupenFaktor[i], &QAction::triggered, this, [this, i] {
      ViewOptions options = overlays_->options();
      options.magnification = kMagnifications[i];
      SetViewOptions(options);
      SaveViewOptions(options);
    });
  }
  connect(m.mnuPunkteZeigen, &QAction::triggered, this, [this](bool on) {
    ViewOptions options = overlays_->options();
    options.showMarks = on;
    SetViewOptions(options);
    SaveViewOptions(options);
  });

  listEditPause_ = new QTimer(this);
  listEditPause_->setSingleShot(true);
  listEditPause_->setInterval(kListEditPauseMs);
  connect(listEditPause_, &QTimer::timeout, this, [this] {
    const char separator = platform_.DecimalSeparator();
    if (!CommitHandEdit(s_.list, s_.calibration, s_.tilt, separator)) return;
    overlays_->ListChanged(s_.list.txtErg, separator);
    Refresh();
  });
  connect(txtErg_, &QPlainTextEdit::textChanged, listEditPause_,
          qOverload<>(&QTimer::start));
  // Which box keeps Ctrl+Z for itself is the filter's decision.
  txtErg_->installEventFilter(this);
  txtWinkel_->installEventFilter(this);
}

void Form1::SetViewOptions(const ViewOptions& options) {
  overlays_->SetOptions(options);
  ShowViewOptions();
}

void Form1::ShowViewOptions() {
  const ViewOptions& options = overlays_->options();
  const Form1Menus& m = menus_;
  m.mnuLupe->setChecked(options.magnifier);
  m.mnuPunkteZeigen->setChecked(options.showMarks);
  for (std::size_t i = 0; i < kMagnifications.size(); ++i) {
    m.mnuLupenFaktor[i]->setChecked(kMagnifications[i] ==
                                    options.magnification);
  }
}

// Zoomed in, a screen pixel spans a zoom's share of the area's twips, and
// marks that far apart are told apart.
void Form1::ShowOverlays() {
  const ViewTransform view = FittedView(s_);
  overlays_->Place(ScalesOf(s_.calibration, s_.bars),
                   {s_.layout.imgBild, twips_.perPixel() / view.zoom.zoom},
                   s_.tilt.semModus, view);
}

// Undo and redo of the list run from the menu's shortcuts wherever the focus
// is in the window: the key sink, the list and the statistics box let the
// keys through to them. A single-line box (a calibration value, the tilt
// angle) keeps them for what is being typed into it, as such boxes do.
bool Form1::RoutePointUndoKey(QObject* watched, QKeyEvent* event) {
  if (!IsPointUndoKey(*event)) return false;
  if (watched == txtCoords_ || watched == txtErg_ || watched == txtAvg_) {
    return true;
  }
  if (qobject_cast<QLineEdit*>(watched) != nullptr) {
    event->accept();
    return true;
  }
  return false;
}

// The entries are available only while there is something to take back or
// put back; a hand edit not yet a step counts as one, and so does the last
// straightening while the list stands as it did then.
void Form1::ShowUndoEntries() {
  const ListHistory& history = s_.list.history;
  menus_.mnuUndo->setEnabled(history.CanUndo() || CanUndoStraightening(s_));
  menus_.mnuRedo->setEnabled(history.CanRedo() || CanRedoStraightening(s_));
}

}  // namespace mnx
