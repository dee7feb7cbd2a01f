#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/form1_state.h"
#include "app/picture_press.h"
#include "documents/dispatch.h"
#include "documents/settings_file.h"
#include "documents/unsaved_work.h"
#include "i18n/window_texts.h"
#include "platform.h"
#include "twips.h"
#include "view/view_options.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QShortcut;
class QTimer;

namespace mnx {

class AboutWindow;
class BarWidget;
class FrmFileAssociation;
class HelpPanel;
class HelpWindow;
class ListBoxFiller;
class SettingsWindow;
class StraightenPanel;
class TwoClickPanel;
class TraceOverlay;
class TracePanel;
class TraceRun;
struct TraceOutput;
class PictureControl;
class PictureOverlays;
class PictureView;
class PdfPages;
class ResultsWindow;
class WindowRequest;

// The main window's menus and their entries, built once in BuildMenus.
struct Form1Menus {
  QMenu* mnuDatei = nullptr;
  QAction* mnuSaveSettings = nullptr;
  QAction* mnuLoadSettings = nullptr;
  QAction* mnuBildVonClipb = nullptr;
  QAction* mnuUndo = nullptr;
  QAction* mnuRedo = nullptr;
  QMenu* mnuAction = nullptr;
  QAction* mnuSwapAchse = nullptr;
  QAction* mnuCropAxes = nullptr;
  QMenu* mnuSettings = nullptr;
  QAction* mnuEinstellungen = nullptr;
  QAction* mnuFileAssoc = nullptr;
  QAction* mnuLupe = nullptr;
  QMenu* mnuLupenFaktoren = nullptr;
  std::array<QAction*, 3> mnuLupenFaktor{};  // 2x, 4x, 8x
  QAction* mnuPunkteZeigen = nullptr;
  QMenu* mnuLanguages = nullptr;
  std::array<QAction*, 2> mnuLanguage{};
  QMenu* mnuInfo = nullptr;
  QAction* mnuHelp = nullptr;
  QAction* mnuAbout = nullptr;
  QAction* mnuExport = nullptr;      // in mnuDatei
  QAction* mnuResults = nullptr;     // in mnuSettings
  QAction* mnuStraighten = nullptr;  // in mnuDatei
  QAction* mnuPreviousPage = nullptr;
  QAction* mnuNextPage = nullptr;
  QAction* mnuChoosePage = nullptr;
  QAction* mnuTrace = nullptr;  // in mnuDatei
};

// The main window: shows the core's Form1State and forwards its events to
// the core. Every widget carries its control name as objectName. After each
// event the handler calls Refresh, which brings every widget up to the state.
class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  // The platform serves the window's whole life and must outlive it.
  explicit Form1(Platform& platform, QWidget* parent = nullptr);
  ~Form1() override;

  // The start-up sequence after the window is shown; commandLine names a
  // picture or project to open (may be empty), in the file system's bytes.
  // associateFileTypes, when given, is the step that makes sure project
  // files open with this program; it may ask the user, with the window as
  // the parent of its box. It runs from the event loop once the first frame
  // is painted.
  void Start(const std::string& commandLine,
             const std::function<void(QWidget*)>& associateFileTypes = {});
  void Start(const QString& commandLine,
             const std::function<void(QWidget*)>& associateFileTypes = {});

  // Opens a picture or a project, as the command line does; the open
  // dialog, a drop and a paste first ask about unsaved work. The path is
  // the file system's bytes. While it loads no user input runs, and a load
  // that opens nothing leaves the window as it was. A page of a PDF file is
  // drawn in the background first and opens once drawn: Nothing is opened
  // at the time of the call.
  Opened Open(const std::string& path);
  Opened Open(const QString& path);

  Form1State& state() { return s_; }
  PictureView* pictureView() const { return imgBild_; }

  // The view of the picture changed in the state (a straightening set or
  // taken back, a zoom): keeps the zoom within its limits and redraws the
  // picture and everything over it.
  void ViewChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void ConnectEvents();
  // Places the window at its design place and size before it shows.
  void PlaceWindow();
  // Runs work from the event loop once the window's first frame is painted.
  void AfterFirstFrame(std::function<void()> work);

  // The picture and the bars over it.
  void ConnectPictureEvents();
  // The device pixel ratio follows the window onto another screen.
  void FollowScreen();
  void OnPictureMouseMove(QPointF pos);
  void OnPicturePressed(Qt::MouseButton button, QPointF pos);
  void OnBarPressed(BarId bar, Qt::MouseButton button, QPointF pos);
  void OnBarMoved(BarId bar, QPointF pos);
  void OnBarReleased(BarId bar);
  void Press(const PicturePress& press);
  void OnCalibrationEdited();
  // Where a bar's press and drag count from: its place on the picture,
  // also where the zoom shows only a part of it.
  QPointF OnBar(BarId bar, QPointF pos) const;

  // Zoom and pan (form1_zoom.cpp).
  void ConnectZoomEvents();
  void OnPictureWheel(QPointF pos, QPoint angleDelta,
                      Qt::KeyboardModifiers modifiers);
  void ZoomByKey(double factor);
  void SetZoom(const ZoomPan& zoom);
  void FollowKeyMove();
  void ShowView();

  // Point list and statistics.
  void ConnectListEvents();
  void Add();
  void Clear();
  void Copy();
  void OnListEdited();
  void OnTiltAngleEdited();
  void OnStatisticsFocused();

  // Keys, panels, blinking and the menus of the axes and settings.
  void ConnectModeEvents();
  bool OnKeySinkKey(QKeyEvent* event);
  void frmSettingsEinAus();
  // Shows the association window, made at its first use.
  void mnuFileAssoc_Click();
  void FocusSettingsThickness();
  TwoClickPanel* TwoClick();
  HelpPanel* Help();
  SettingsWindow* Settings();

  // The magnifier, the marks of the taken points and undo of the list.
  void BuildViewMenus();
  void ConnectViewEvents();
  void SetViewOptions(const ViewOptions& options);
  bool RoutePointUndoKey(QObject* watched, QKeyEvent* event);
  void ShowUndoEntries();

  // Pictures and projects in, the project out.
  void ConnectFileEvents();
  // Runs a load of a picture or project with no user input meanwhile, then
  // shows what it opened.
  Opened Load(const std::function<Opened()>& open);
  // The open command: the dialog starts in the folder of the picture shown,
  // else the one it last opened from, else the home folder.
  void mnuLoadSettings_Click();
  // Opens path in place of the picture or project shown, as the open
  // dialog and a drop do: after asking about unsaved work.
  void OpenInstead(const std::string& path);
  // Asks about unsaved work that another picture or project would replace
  // and runs replace unless the user cancels; replace tells whether it
  // replaced anything.
  void ReplaceAfterAsking(CloseQuestion question,
                          const std::function<bool()>& replace);
  // The answer to the question about unsaved work: go on (nothing to ask,
  // or saved), go on without it, or stay.
  enum class WorkAnswer { Go, Discarded, Stay };
  WorkAnswer AskAboutUnsavedWork(CloseQuestion question);
  // Asks the window system for the state's window geometry, fitted onto the
  // screens.
  void ApplyWindowGeometry();
  // The save command; true when the project was written.
  bool SaveProject();
  // Asks about unsaved work before the window closes; true when it may.
  bool MayClose();

  // Pages of PDF files: drawn in the background before the load that shows
  // them, a page picker for a document of several pages, page turning.
  void BuildPdfMenus();
  // Draws the page that opening path shows and opens path once it is
  // drawn; discarded tells that the user chose to lose the work shown.
  void DrawPdfPage(const std::string& path, const PdfPageRef& page,
                   bool discarded);
  // Turns to page seite of the PDF file shown, after asking about unsaved
  // work: the page has a project of its own.
  void OpenOtherPage(int seite);
  // Asks for a page of the PDF file at pdf; 0 when none is chosen.
  int PickPage(const std::string& pdf, int seiten, int current);
  void TurnPage(int step);
  void ChoosePage();
  void ShowPageEntries();
  QString PathCaption() const;

  // The language: the settings file, the language menu, the window's texts.
  void ConnectLanguageEvents();
  void SettingsEinstellen();
  void SpracheAusgewählt(std::int32_t index);
  void SpracheEinstellen();
  void mnuLanguage_Click(int index);

  // The menu "?".
  void ConnectHelpEvents();
  void mnuHelp_Click();
  void mnuAbout_Click();

  // The results window and the export of the results, with their menu
  // entries.
  void ConnectResultsEvents();
  void mnuResults_Click();
  void mnuExport_Click();
  void ShowResults();

  // Straightening the picture by clicks on its axis lines.
  void BuildStraightenMenu();
  void ConnectStraightenEvents();
  StraightenPanel* StraightenPanelWidget();
  void StraightenPressed(const PicturePress& press);
  // Ctrl+Z (or Ctrl+Y with redo) on the last straightening step; false
  // when the key belongs to the list.
  bool UndoStraighteningStep(bool redo);
  void ShowStraighten();
  // Tracing curves and finding markers (F9): the mode, its panel, the
  // colour's layer over the picture and the run off the window's thread.
  void ConnectTraceEvents();
  TracePanel* Trace();
  void mnuTrace_Click(bool on);
  void StartTrace();
  void FinishTrace(const TraceOutput& output);
  void ShowTrace();

  // Brings every widget up to the state; unchanged widgets cost nothing.
  void Refresh();
  void ShowLayout();
  void ShowBars();
  void ShowBarColours();
  void ShowPanels();
  void ShowCalibration();
  void ShowList();
  void ShowStatistics();
  void ShowTilt();
  void ShowOverlays();
  void ShowViewOptions();

  Form1State s_;
  Platform& platform_;
  Twips twips_;
  // The list as the list widget last showed it, in the state's form: lets
  // Refresh see a change of a long list cheaply and append only new lines.
  std::string shownList_;
  SettingsPlaces settingsPlaces_;
  // The texts of the current language, for the panels made after it.
  std::vector<WindowText> shownTexts_;
  ListBoxFiller* listFiller_ = nullptr;
  // The work as the window last matched its project.
  SavedWork savedWork_;
  // A picture or project is being opened.
  bool loading_ = false;
  // The start-up placement has laid the bars: from now on they follow the
  // picture area when the window changes its size.
  bool barsPlaced_ = false;
  // The geometry the program last asked the window system for; its answers
  // move no bar.
  WindowRequest* request_ = nullptr;

  // The controls, named as the window's design names them.
  QGroupBox* frame1_ = nullptr;
  QLabel* lblpfad_ = nullptr;
  QLineEdit* txtStartX_ = nullptr;
  QLineEdit* txtStartY_ = nullptr;
  QLineEdit* txtEndeX_ = nullptr;
  QLineEdit* txtEndeY_ = nullptr;
  QCheckBox* chkLogX_ = nullptr;
  QCheckBox* chkLogY_ = nullptr;
  QLineEdit* txtFormatX_ = nullptr;
  QLineEdit* txtFormatY_ = nullptr;
  QLabel* label5_ = nullptr;
  QCheckBox* chkAchsenVerstecken_ = nullptr;
  PictureControl* picAchsen_ = nullptr;
  PictureControl* picHelp_ = nullptr;
  PictureControl* picSEM_ = nullptr;
  QGroupBox* frameSem_ = nullptr;
  QLabel* lblCoords_ = nullptr;
  QLineEdit* txtCoords_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  QPushButton* cmdAdd_ = nullptr;
  QPushButton* cmdCls_ = nullptr;
  QPushButton* cmdCopy_ = nullptr;
  QPlainTextEdit* txtErg_ = nullptr;
  QPlainTextEdit* txtAvg_ = nullptr;
  QLineEdit* txtWinkel_ = nullptr;
  QLabel* lblKomp_ = nullptr;
  TwoClickPanel* frmAchsen_ = nullptr;        // made when first shown
  HelpPanel* frameHelp_ = nullptr;            // made when first shown
  StraightenPanel* frmStraighten_ = nullptr;  // made when first shown
  QShortcut* straightenEscape_ = nullptr;     // on only in the mode
  SettingsWindow* frmSettings_ = nullptr;     // made when first shown
  // Made when first asked for; gone again once closed.
  QPointer<HelpWindow> frmHilfe_;
  QPointer<AboutWindow> frmAbout_;
  FrmFileAssociation* frmFileAssociation_ = nullptr;
  ResultsWindow* frmResults_ = nullptr;  // made when first shown
  PictureView* imgBild_ = nullptr;
  std::array<BarWidget*, 4> bars_{};  // in BarId order
  // How far each bar's widget starts inside the bar, where the zoom cuts it
  // to the picture area.
  std::array<QPoint, 4> barCut_{};
  QLabel* zoomLabel_ = nullptr;  // the zoom, in the picture's corner
  QTimer* timer1_ = nullptr;
  Form1Menus menus_;
  PictureOverlays* overlays_ = nullptr;
  QTimer* listEditPause_ = nullptr;
  PdfPages* pdfPages_ = nullptr;
  TracePanel* frmTrace_ = nullptr;  // made when first shown
  TraceOverlay* traceOverlay_ = nullptr;
  TraceRun* traceRun_ = nullptr;
  QTimer* traceProgress_ = nullptr;
  // The run under way, as it started; the colour of the last run.
  std::optional<TraceStart> traceStart_;
  std::optional<ColourRule> tracedColour_;
};

}  // namespace mnx
