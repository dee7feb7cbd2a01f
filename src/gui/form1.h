#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "app/form1_state.h"
#include "axes/key_table.h"
#include "platform.h"
#include "twips.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace mnx {

class BarWidget;
class HelpPanel;
class SettingsWindow;
class TwoClickPanel;
class PictureButton;
class PictureView;
class QtPlatform;

// The main window: shows the core's Form1State and forwards its events to
// the core. Every widget carries its control name as objectName.
class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // The start-up sequence after the window is shown; commandLine names a
  // picture or project to open (may be empty).
  void Start(const QString& commandLine);

  // Opens a picture or a project, as the open dialog, a drop or the command
  // line do.
  void Open(const QString& path);

  Form1State& state() { return s_; }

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
  void PlaceWindow();

  void OnPictureMouseMove(QPointF pos);
  void OnBarPressed(BarId bar, QPointF pos);
  void OnBarMoved(BarId bar, QPointF pos);
  void OnBarReleased(BarId bar);
  void OnCalibrationEdited();

  // Point list and statistics.
  void ConnectListEvents();
  void OnPicturePressed(Qt::MouseButton button, QPointF pos);
  void Add();
  void Clear();
  void Copy();
  void OnTiltAngleEdited();
  void OnStatisticsFocused();
  void SyncListFromWidget();
  void AppendToListWidget(const std::string& text);
  void ShowList();
  void ShowStatistics();
  void RefreshTilt();

  // Keys, panels, blinking and the menus of the axes and settings.
  void ConnectModeEvents();
  bool OnKeySinkKey(QKeyEvent* event);
  void RunKeyAction(const KeyAction& action);
  void frmSettingsEinAus();
  void FocusSettingsThickness();
  void RefreshPanels();
  void RefreshBarColours();
  void RefreshAll();

  // Pictures and projects in, the project out.
  void ConnectFileEvents();
  void ApplyWindowGeometry();

  void RefreshLayout();
  void RefreshBars();
  void RefreshCalibration();

  Form1State s_;
  Twips twips_;
  std::unique_ptr<QtPlatform> platform_;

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
  PictureButton* picAchsen_ = nullptr;
  PictureButton* picHelp_ = nullptr;
  PictureButton* picSEM_ = nullptr;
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
  // The list widget holds the user's edits; the core's copy is brought up to
  // date only when it is read, so typing in a long list stays cheap.
  bool listEdited_ = false;
  bool writingList_ = false;
  TwoClickPanel* frmAchsen_ = nullptr;
  HelpPanel* frameHelp_ = nullptr;
  SettingsWindow* frmSettings_ = nullptr;
  PictureView* imgBild_ = nullptr;
  std::array<BarWidget*, 4> bars_{};  // in BarId order
  QTimer* timer1_ = nullptr;
  QAction* mnuEinstellungen_ = nullptr;
};

}  // namespace mnx
