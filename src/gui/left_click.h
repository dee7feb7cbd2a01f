#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace mnx {

// Tells a click the way a push button does: the left button pressed on the
// control and released while still over it. Any other button, or a release
// after the pointer left the control, is no click.
class LeftClick {
 public:
  void Press(const QMouseEvent& event) {
    armed_ = event.button() == Qt::LeftButton;
  }

  // True when this release completes a click on control.
  bool Release(const QMouseEvent& event, const QWidget& control) {
    const bool click = armed_ && event.button() == Qt::LeftButton &&
                       control.rect().contains(event.position().toPoint());
    if (event.button() == Qt::LeftButton) armed_ = false;
    return click;
  }

 private:
  bool armed_ = false;
};

}  // namespace mnx
