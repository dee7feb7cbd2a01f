// Straightening a scanned chart: the mode that takes two clicks on each
// axis line, its menu entry, keys and panel. The rules are the core's
// (app/straighten_mode.h); the window passes presses and keys on and tells
// the user what the core refused.
#include <QAction>
#include <QMenu>
#include <QShortcut>

#include "app/straighten_mode.h"
#include "app/straighten_texts.h"
#include "apply_texts.h"
#include "form1.h"
#include "i18n/language_choice.h"
#include "straighten_panel.h"

namespace mnx {

void Form1::BuildStraightenMenu() {
  Form1Menus& m = menus_;
  m.mnuStraighten = m.mnuDatei->addAction("Bild &gerade richten...");
  m.mnuStraighten->setObjectName("mnuStraighten");
  m.mnuStraighten->setShortcut(QKeySequence("Ctrl+G"));
  m.mnuStraighten->setShortcutContext(Qt::WindowShortcut);
  m.mnuStraighten->setCheckable(true);
}

void Form1::ConnectStraightenEvents() {
  connect(menus_.mnuStraighten, &QAction::triggered, this, [this] {
    StraightenModeToggle(s_);
    Refresh();
  });
  // Esc leaves the mode; at any other time it is left to the focused box.
  straightenEscape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  straightenEscape_->setContext(Qt::WindowShortcut);
  straightenEscape_->setEnabled(false);
  connect(straightenEscape_, &QShortcut::activated, this, [this] {
    LeaveStraightenMode(s_);
    Refresh();
  });
}

StraightenPanel* Form1::StraightenPanelWidget() {
  if (frmStraighten_ == nullptr) {
    frmStraighten_ = new StraightenPanel(twips_, centralWidget());
    ApplyTexts(frmStraighten_, shownTexts_);
    connect(frmStraighten_, &StraightenPanel::cancelClicked, this, [this] {
      LeaveStraightenMode(s_);
      Refresh();
    });
    connect(frmStraighten_, &StraightenPanel::resetClicked, this, [this] {
      const bool straightened = s_.straightening.has_value();
      StraightenReset(s_);
      Refresh();
      if (straightened) ViewChanged();
    });
  }
  return frmStraighten_;
}

void Form1::StraightenPressed(const PicturePress& press) {
  const std::optional<AxisLines> before = s_.straightening;
  imgBild_MouseDown(s_, press, platform_.DecimalSeparator());
  Refresh();
  if (s_.straightening != before) ViewChanged();
  if (const auto refusal = s_.straighten.untoldRefusal) {
    s_.straighten.untoldRefusal.reset();
    platform_.ShowMessage(
        MessageText(s_.sprache, kStraightenRefused) + "\n\n" +
            MessageText(s_.sprache, StraightenRefusalMessage(*refusal)),
        "Mensurix", MessageIcon::Warning);
  }
}

bool Form1::UndoStraighteningStep(bool redo) {
  if (!(redo ? RedoStraightening(s_) : UndoStraightening(s_))) return false;
  Refresh();
  ViewChanged();
  return true;
}

void Form1::ShowStraighten() {
  const bool on = s_.straighten.on;
  menus_.mnuStraighten->setChecked(on);
  straightenEscape_->setEnabled(on);
  if (!on && frmStraighten_ == nullptr) return;
  StraightenPanel* panel = StraightenPanelWidget();
  PlaceWidget(panel, s_.layout.frmAchsen, twips_);
  panel->ShowPrompt(QString::fromStdString(MessageText(
      s_.sprache, StraightenPrompt(NextStraightenClick(s_.straighten)))));
  // Over any panel of the list column made after it.
  if (on && !panel->isVisible()) panel->raise();
  panel->setVisible(on);
}

}  // namespace mnx
