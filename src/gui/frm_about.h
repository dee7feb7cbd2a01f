#pragma once

#include <QDialog>
#include <string>

#include "help/about_texts.h"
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
  // programFolder is where the program lies; the manual is looked for from
  // there.
  AboutWindow(Platform& platform, TextLookup lookup, std::string programFolder,
              QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void LabelAusfüllen();

  Platform& platform_;
  TextLookup lookup_;
  std::string programFolder_;

  QLabel* lblTitle_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  QLabel* lblDescription_ = nullptr;
  QLabel* label2_ = nullptr;  // the link to the manual
  QPushButton* cmdOK_ = nullptr;
};

}  // namespace mnx
