#pragma once

#include <QWidget>
#include <array>

#include "app/form1_state.h"
#include "app/settings_change.h"
#include "platform.h"
#include "twips.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mnx {

class PictureControl;

// The appearance settings window frmSettings: the bars' thickness and
// colour, the pointer shapes, the stretching of the picture and the equal
// scale tools. It shows the settings held in the core's state and forwards
// its events there. Created hidden, it lives until the program ends: a
// request to close it only hides it.
class SettingsWindow : public QWidget {
  Q_OBJECT
 public:
  SettingsWindow(Form1State& state, Platform& platform,
                 QWidget* parent = nullptr);

  // Writes the core's settings into the controls and repaints the samples.
  void Refresh();

 signals:
  // The bars, their colour or the main window's layout may have changed.
  void stateChanged();
  // F1 in one of the text boxes: the main window shows or hides this one.
  void toggleRequested();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ConnectEvents();
  void PlaceWindow();

  // Runs a core call, then shows its result and tells the main window.
  template <class Call>
  void Apply(Call call);
  void OnBoxChanged(SettingBox box, const QString& text);
  void FocusThicknessBox();
  // Key preview: sees every key of the window before its controls do.
  bool PreviewKey(QObject* watched, int key);
  void RefreshSamples();
  // The window's captions and tooltips in the current language. A language
  // file that gives no texts leaves those shown; the main window says why.
  void SpracheEinstellen();

  Form1State& s_;
  Platform& platform_;
  Twips twips_;

  // The controls, named as the window's design names them.
  std::array<QLineEdit*, 4> boxes_{};  // in SettingBox order
  std::array<PictureControl*, 5> lblDummyAchsen_{};
  std::array<PictureControl*, 5> lblAchsenDicke_{};
  std::array<PictureControl*, 16> lblDummyFarben_{};
  std::array<PictureControl*, 3> picCursors_{};        // (0), (1), (9)
  std::array<PictureControl*, 3> picCursorsAchsen_{};  // (0), (1), (9)
  QPushButton* cmdStandard_ = nullptr;
  PictureControl* imgXgleichY_ = nullptr;
  PictureControl* imgYgleichX_ = nullptr;
  QCheckBox* chkBildStretch_ = nullptr;
  QPushButton* cmdAchsenHerstelen_ = nullptr;
};

}  // namespace mnx
