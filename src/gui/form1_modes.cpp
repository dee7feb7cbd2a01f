// The main window's keys, panels, blinking and the axis and settings menus.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "app/equal_scale.h"
#include "app/form1_input.h"
#include "apply_texts.h"
#include "axes/blink.h"
#include "bar_widget.h"
#include "form1.h"
#include "frm_file_association.h"
#include "help_panel.h"
#include "key_codes.h"
#include "palette_colour.h"
#include "picture_control.h"
#include "settings_window.h"
#include "shell_places.h"
#include "two_click_panel.h"

namespace mnx {

// Wires the key sink, the blink timer, the hide-axes box, the panel pictures and the axis and
// settings menus. Each handler changes the state and then calls Refresh, so the screen follows the
// state.
void Form1::ConnectModeEvents() {
  // Every key of the key sink goes to the key table, Tab included, which
  // would otherwise move the focus on.
  txtCoords_->installEventFilter(this);
  // Each tick moves the bars one blink step on, using the axis colour setting, and redraws them.
  connect(timer1_, &QTimer::timeout, this, [this] {
    BlinkStep(s_.bars, s_.modes.blinkTakt, s_.verschiebeObjekt,
              SettingNumber(s_.settings.achsenfarbe));
    Refresh();
  });
  // clicked passes the box's new checked state, which goes to the state as 1 or 0.
  connect(chkAchsenVerstecken_, &QCheckBox::clicked, this, [this](bool on) {
    AchsenVerstecken(s_.bars, on ? 1 : 0);
    Refresh();
  });
  // Connects a control's signal to a handler that takes the whole state, followed by Refresh. The
  // handler is captured by value.
  const auto onClick = [this](auto* control, auto signal, auto handler) {
    connect(control, signal, this, [this, handler] {
      handler(s_);
      Refresh();
    });
  };
  onClick(picAchsen_, &PictureControl::clicked, PicAchsen_Click);
  onClick(picHelp_, &PictureControl::clicked, picHelp_Click);

  connect(menus_.mnuSwapAchse, &QAction::triggered, this, [this] {
    mnuSwapAchse(s_.verschiebeObjekt);
    Refresh();
  });
  // Once the state is cropped, the focus goes to the thickness box, but only if the settings
  // window is already shown.
  connect(menus_.mnuCropAxes, &QAction::triggered, this, [this] {
    mnuCropAxes_Click(s_);
    Refresh();
    FocusSettingsThickness();
  });
  connect(menus_.mnuFileAssoc, &QAction::triggered, this,
          &Form1::mnuFileAssoc_Click);
  // The entry's checked state decides visibility. Settings() makes the window on first use.
  connect(menus_.mnuEinstellungen, &QAction::triggered, this,
          [this](bool checked) { Settings()->setVisible(checked); });
}

// The panels and the settings window are made when first shown: the first
// frame of the window does without them.
TwoClickPanel* Form1::TwoClick() {
  // Made once and reused. Texts are applied from shownTexts_ at creation, so a panel first made
  // after a language switch shows the current language.
  if (frmAchsen_ == nullptr) {
    frmAchsen_ = new TwoClickPanel(twips_, centralWidget());
    ApplyTexts(frmAchsen_, shownTexts_);
    connect(frmAchsen_, &TwoClickPanel::closeClicked, this, [this] {
      cmdAchsenClose_Click(s_);
      Refresh();
    });
  }
  return frmAchsen_;
}

HelpPanel* Form1::Help() {
  if (frameHelp_ == nullptr) {
    frameHelp_ = new HelpPanel(twips_, centralWidget());
    ApplyTexts(frameHelp_, shownTexts_);
    connect(frameHelp_, &HelpPanel::closeClicked, this, [this] {
      cmdHelpClose_Click(s_);
      Refresh();
    });
  }
  return frameHelp_;
}

SettingsWindow* Form1::Settings() {
  if (frmSettings_ == nullptr) {
    frmSettings_ = new SettingsWindow(s_, platform_, this);
    frmSettings_->setFont(font());
    // The window's own toggle request goes through the menu entry, so the window is shown and
    // hidden by the same path as the menu.
    connect(frmSettings_, &SettingsWindow::toggleRequested, this,
            &Form1::frmSettingsEinAus);
    connect(frmSettings_, &SettingsWindow::stateChanged, this, &Form1::Refresh);
  }
  return frmSettings_;
}

void Form1::frmSettingsEinAus() { menus_.mnuEinstellungen->trigger(); }

void Form1::FocusSettingsThickness() {
  if (frmSettings_ == nullptr || !frmSettings_->isVisible()) return;
  // Found by object name; if no such box exists, nothing happens.
  if (auto* box = frmSettings_->findChild<QLineEdit*>("txtAchsendicke")) {
    box->setFocus();
  }
}

// Returns true when the key table took the key, so the event goes no further. Keys without an
// action return false and pass on.
bool Form1::OnKeySinkKey(QKeyEvent* event) {
  const KeyAction action =
      TasteAufForm(VirtualKeyCode(*event), ModifierBits(*event));
  if (action.kind == KeyActionKind::None) return false;
  // Pasting replaces the picture, so the question about unsaved work comes first.
  // ReplaceAfterAsking refreshes by itself.
  if (action.kind == KeyActionKind::PasteBitmap) {
    ReplaceAfterAsking(QuestionBeforePasting(s_, savedWork_, platform_),
                       [this, &action] {
                         RunKeyAction(s_, platform_, action);
                         return true;
                       });
    return true;
  }
  RunKeyAction(s_, platform_, action);
  Refresh();
  // Runs after Refresh, so the view follows the state the key already moved.
  if (action.kind == KeyActionKind::Move) FollowKeyMove();
  return true;
}

void Form1::ShowPanels() {
  picAchsen_->SetBorder(s_.panels.picAchsenBorder);
  picHelp_->SetBorder(s_.panels.picHelpBorder);
  if (frmAchsen_ != nullptr) {
    // The second click picture's visibility picks picture 1, otherwise picture 0.
    frmAchsen_->ShowClickPicture(s_.panels.imgKlickVisible[1] ? 1 : 0);
  }
}

void Form1::ShowBarColours() {
  for (int i = 0; i < 4; ++i) {
    bars_[i]->SetColour(PaletteColour(s_.bars.colour[i]));
  }
}

void Form1::mnuFileAssoc_Click() {
  // Made on first use; later clicks bring the same window to the front.
  if (frmFileAssociation_ == nullptr) {
    frmFileAssociation_ = new FrmFileAssociation(
        UserRegistryStore(),
        QCoreApplication::applicationFilePath().toStdString(), this);
  }
  frmFileAssociation_->show();
  frmFileAssociation_->raise();
  frmFileAssociation_->activateWindow();
}

}  // namespace mnx
