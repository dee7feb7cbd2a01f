// The main window's keys, panels, blinking and the axis and settings menus.
#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "axes/blink.h"
#include "axes/equal_scale.h"
#include "axes/palette.h"
#include "bar_widget.h"
#include "documents/picture_loading.h"
#include "form1.h"
#include "help_panel.h"
#include "key_codes.h"
#include "measure/two_click.h"
#include "picture_button.h"
#include "qt_platform.h"
#include "settings_window.h"
#include "two_click_panel.h"

namespace mnx {

void Form1::ConnectModeEvents() {
  // Every key of the key sink goes to the key table, Tab included, which
  // would otherwise move the focus on.
  txtCoords_->installEventFilter(this);
  connect(timer1_, &QTimer::timeout, this, [this] {
    BlinkStep(s_);
    RefreshBarColours();
  });
  connect(chkAchsenVerstecken_, &QCheckBox::clicked, this, [this](bool on) {
    AchsenVerstecken(s_.bars, on ? 1 : 0);
    RefreshBars();
  });
  connect(picAchsen_, &PictureButton::clicked, this, [this] {
    PicAchsen_Click(s_, s_.panels);
    RefreshAll();
  });
  connect(frmAchsen_, &TwoClickPanel::closeClicked, this, [this] {
    cmdAchsenClose_Click(s_, s_.panels);
    RefreshAll();
  });
  connect(picHelp_, &PictureButton::clicked, this, [this] {
    picHelp_Click(s_, s_.panels);
    RefreshAll();
  });
  connect(frameHelp_, &HelpPanel::closeClicked, this, [this] {
    cmdHelpClose_Click(s_, s_.panels);
    RefreshAll();
  });

  const auto onMenu = [this](const char* name, auto handler) {
    connect(findChild<QAction*>(name), &QAction::triggered, this, handler);
  };
  onMenu("mnuSwapAchse", [this] { mnuSwapAchse(s_); });
  onMenu("mnuCropAxes", [this] {
    mnuCropAxes_Click(s_);
    RefreshAll();
    frmSettings_->Refresh();
    FocusSettingsThickness();
  });
  onMenu("mnuBildVonClipb", [this] { BildAusClipboardEinfügen(*platform_); });
  connect(mnuEinstellungen_, &QAction::triggered, this,
          [this](bool checked) { frmSettings_->setVisible(checked); });
  connect(frmSettings_, &SettingsWindow::toggleRequested, this,
          &Form1::frmSettingsEinAus);
  connect(frmSettings_, &SettingsWindow::stateChanged, this,
          &Form1::RefreshAll);
}

void Form1::frmSettingsEinAus() { mnuEinstellungen_->trigger(); }

void Form1::FocusSettingsThickness() {
  if (!frmSettings_->isVisible()) return;
  if (auto* box = frmSettings_->findChild<QLineEdit*>("txtAchsendicke")) {
    box->setFocus();
  }
}

bool Form1::OnKeySinkKey(QKeyEvent* event) {
  const KeyAction action =
      TasteAufForm(VirtualKeyCode(*event), ModifierBits(*event));
  if (action.kind == KeyActionKind::None) return false;
  RunKeyAction(action);
  return true;
}

void Form1::RunKeyAction(const KeyAction& action) {
  if (!KeyActionAusführen(s_, s_.panels, *platform_, action)) {
    if (action.kind == KeyActionKind::AddPoint) Add();
    if (action.kind == KeyActionKind::PasteBitmap) {
      BildAusClipboardEinfügen(*platform_);
    }
  }
  RefreshAll();
}

void Form1::RefreshPanels() {
  picAchsen_->SetBorder(s_.panels.picAchsenBorder);
  picHelp_->SetBorder(s_.panels.picHelpBorder);
  frmAchsen_->ShowClickPicture(s_.panels.imgKlickVisible[1] ? 1 : 0);
}

void Form1::RefreshBarColours() {
  for (int i = 0; i < 4; ++i) {
    const Rgb c = PalettenFarbe(s_.bars.colour[i]);
    bars_[i]->SetColour(QColor(c.red, c.green, c.blue));
  }
}

void Form1::RefreshAll() {
  RefreshLayout();
  RefreshBars();
  RefreshBarColours();
  RefreshPanels();
  RefreshCalibration();
}

}  // namespace mnx
