// The menu "?": the help window and the About window.
#include <QAction>

#include "form1.h"
#include "frm_about.h"
#include "frm_hilfe.h"

namespace mnx {

namespace {

void ShowInFront(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

void Form1::ConnectHelpEvents() {
  connect(menus_.mnuHelp, &QAction::triggered, this, &Form1::mnuHelp_Click);
  connect(menus_.mnuAbout, &QAction::triggered, this, &Form1::mnuAbout_Click);
}

// One help window at most: a hidden one comes back as it was, a closed one
// is made anew.
void Form1::mnuHelp_Click() {
  if (!frmHilfe_) {
    frmHilfe_ = new HelpWindow(this);
    frmHilfe_->setFont(font());
  }
  ShowInFront(frmHilfe_);
}

// OK closes and unloads the About window, so an opening after a language
// switch reads the description in the new language.
void Form1::mnuAbout_Click() {
  if (!frmAbout_) {
    frmAbout_ = new AboutWindow(platform_, s_.sprache, this);
    frmAbout_->setFont(font());
  }
  ShowInFront(frmAbout_);
}

}  // namespace mnx
