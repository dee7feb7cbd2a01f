#include "form1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>

#include "cursor_shapes.h"
#include "file_names.h"
#include "frm_about.h"
#include "help_panel.h"
#include "i18n/language_file.h"
#include "picture_view.h"
#include "results_window.h"
#include "settings_window.h"
#include "text_sync.h"
#include "two_click_panel.h"
#include "window_request.h"

namespace mnx {

namespace {

// Runs work from the event loop once window is first exposed: the exposure
// paints the first frame before the work starts.
class OnFirstExpose : public QObject {
 public:
  OnFirstExpose(QWindow* window, std::function<void()> work)
      : QObject(window), work_(std::move(work)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose &&
        static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, watched, std::move(work_));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

Form1::Form1(Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform) {
  setObjectName("Form1");
  setWindowTitle("Mensurix");
  twips_ = Twips::ForWidget(*this);
  // The design places are sized for a small dialog font; the settings
  // window below takes the same one.
  QFont small = font();
  small.setPointSizeF(7.5);
  setFont(small);
  BuildControls();
  BuildMenus();
  BuildStraightenMenu();
  BuildViewMenus();
  BuildPdfMenus();
  // Known before the settings window loads, which applies its texts.
  s_.sprache.sprachDatei = LanguageFilePath(platform_.ProgramFolder());
  ConnectEvents();
  ConnectListEvents();
  ConnectModeEvents();
  ConnectFileEvents();
  ConnectLanguageEvents();
  ConnectViewEvents();
  ConnectHelpEvents();
  ConnectResultsEvents();
  ConnectStraightenEvents();
  ConnectTraceEvents();
  request_ = new WindowRequest(this);
  Refresh();
  PlaceWindow();
}

Form1::~Form1() {
  // The settings and About windows work on this window's state. As children
  // they would be destroyed only after the state, so they go first; the
  // results window, which has no parent, goes with them.
  delete frmSettings_;
  delete frmAbout_;
  delete frmResults_;
}

void Form1::Start(const QString& commandLine,
                  const std::function<void(QWidget*)>& associateFileTypes) {
  Start(FileNameBytes(commandLine), associateFileTypes);
}

void Form1::Start(const std::string& commandLine,
                  const std::function<void(QWidget*)>& associateFileTypes) {
  // The design size is the outer size; once shown, the frame is known and
  // the client area is fitted so the frame lands on it.
  const Rect designed = s_.window.outer;
  show();
  FollowScreen();
  s_.window.outer = designed;
  ApplyWindowGeometry();
  settingsPlaces_ = SettingsPlacesFor(platform_.ProgramFolder(),
                                      platform_.UserConfigFolder());
  s_.sprache.SprachIndex = SettingsLaden(settingsPlaces_);
  SettingsEinstellen();
  // The start-up hint, even over the language's: that one shows only after
  // a language is chosen.
  label5_->setText("Format\nzB: 0.00 oder 0.00e+0");
  imgBild_->setCursor(CursorForShapeNumber(2));
  Form_Load(s_);
  barsPlaced_ = true;
  Refresh();
  Open(commandLine);
  savedWork_.Take(s_);
  timer1_->start();
  // The association shows nothing in the window but may write files, start
  // the desktop's tools and ask the user: it waits for the first frame.
  if (associateFileTypes) {
    AfterFirstFrame([this, associateFileTypes] { associateFileTypes(this); });
  }
}

void Form1::AfterFirstFrame(std::function<void()> work) {
  QWindow* native = windowHandle();
  if (native == nullptr || native->isExposed()) {
    QTimer::singleShot(0, this, std::move(work));
  } else {
    new OnFirstExpose(native, std::move(work));
  }
}

void Form1::ConnectEvents() {
  ConnectPictureEvents();
  ConnectZoomEvents();
  for (QLineEdit* box : {txtStartX_, txtStartY_, txtEndeX_, txtEndeY_,
                         txtFormatX_, txtFormatY_}) {
    connect(box, &QLineEdit::textEdited, this, &Form1::OnCalibrationEdited);
  }
  connect(chkLogX_, &QCheckBox::clicked, this, [this](bool checked) {
    chkLogX_Click(s_.calibration, checked);
    Refresh();
  });
  connect(chkLogY_, &QCheckBox::clicked, this, [this](bool checked) {
    chkLogY_Click(s_.calibration, checked);
    Refresh();
  });
}

void Form1::OnCalibrationEdited() {
  Calibration& c = s_.calibration;
  c.startX = txtStartX_->text().toStdString();
  c.startY = txtStartY_->text().toStdString();
  c.endeX = txtEndeX_->text().toStdString();
  c.endeY = txtEndeY_->text().toStdString();
  c.formatX = txtFormatX_->text().toStdString();
  c.formatY = txtFormatY_->text().toStdString();
}

void Form1::Refresh() {
  ShowLayout();
  ShowView();
  ShowBars();
  ShowBarColours();
  ShowPanels();
  ShowStraighten();
  ShowCalibration();
  SetTextIfChanged(lblCoords_, s_.lblCoords);
  const QString path = PathCaption();
  if (lblpfad_->text() != path) lblpfad_->setText(path);
  ShowList();
  ShowStatistics();
  ShowTilt();
  ShowOverlays();
  ShowTrace();
  ShowResults();
  if (frmSettings_ != nullptr) frmSettings_->Refresh();
}

void Form1::ShowCalibration() {
  const Calibration& c = s_.calibration;
  SetTextIfChanged(txtStartX_, c.startX);
  SetTextIfChanged(txtStartY_, c.startY);
  SetTextIfChanged(txtEndeX_, c.endeX);
  SetTextIfChanged(txtEndeY_, c.endeY);
  SetTextIfChanged(txtFormatX_, c.formatX);
  SetTextIfChanged(txtFormatY_, c.formatY);
  chkLogX_->setChecked(c.logX);
  chkLogY_->setChecked(c.logY);
}

void Form1::ShowLayout() {
  const MainLayout& l = s_.layout;
  PlaceWidget(frame1_, l.frame1, twips_);
  PlaceWidget(lblpfad_, l.lblpfad, twips_);
  PlaceWidget(frame2_, l.frame2, twips_);
  PlaceWidget(txtErg_, l.txtErg, twips_);
  PlaceWidget(txtAvg_, l.txtAvg, twips_);
  PlaceWidget(imgBild_, l.imgBild, twips_);
  if (l.frmAchsenVisible || frmAchsen_ != nullptr) {
    PlaceWidget(TwoClick(), l.frmAchsen, twips_);
    frmAchsen_->setVisible(l.frmAchsenVisible);
  }
  if (l.frameHelpVisible || frameHelp_ != nullptr) {
    PlaceWidget(Help(), l.frameHelp, twips_);
    frameHelp_->setVisible(l.frameHelpVisible);
  }
}

void Form1::closeEvent(QCloseEvent* event) {
  if (!MayClose()) {
    event->ignore();
    return;
  }
  // Closing the main window ends the program with all its windows.
  event->accept();
  QApplication::quit();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride &&
      RoutePointUndoKey(watched, static_cast<QKeyEvent*>(event))) {
    return true;
  }
  if (watched == txtCoords_ && event->type() == QEvent::KeyPress) {
    if (OnKeySinkKey(static_cast<QKeyEvent*>(event))) return true;
  }
  // Coming back from another window or a menu is no new arrival of the
  // focus: the user's selection and edits stay.
  const auto arrives = [event] {
    if (event->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason &&
           reason != Qt::PopupFocusReason;
  };
  if (arrives()) {
    if (watched == txtAvg_) {
      OnStatisticsFocused();
    } else if (auto* box = qobject_cast<QLineEdit*>(watched)) {
      // A calibration box selects its whole text, so typing replaces it.
      QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace mnx
