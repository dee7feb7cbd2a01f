#pragma once

#include <QDialog>

#include "i18n/language_choice.h"
#include "platform.h"

class QLabel;
class QPushButton;

namespace mnx {

// The About window frmAbout: product, version, the description in the
// current language and the link to the manual shipped with the program.
// OK, Enter and Esc unload it, so each opening reads the description anew.
class AboutWindow : public QDialog {
  Q_OBJECT
 public:
  // Both must outlive the window; sprache is the program-wide language.
  AboutWindow(Platform& platform, const Localisation& sprache,
              QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void LabelAusfüllen();

  Platform& platform_;
  const Localisation& sprache_;

  QLabel* lblTitle_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  QLabel* lblDescription_ = nullptr;
  QLabel* label2_ = nullptr;  // the link to the manual
  QPushButton* cmdOK_ = nullptr;
};

}  // namespace mnx
