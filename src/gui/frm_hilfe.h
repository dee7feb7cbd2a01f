#pragma once

#include <QWidget>

namespace mnx {

// The help window frmHilfe: one page on the keys that move the bars and the
// pointer and add points. Esc hides it (a later F1 shows it again as it
// was); the title bar's close button unloads it.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace mnx
