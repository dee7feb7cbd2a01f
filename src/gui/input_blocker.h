#pragma once

#include <QObject>

namespace mnx {

// While it lives, no user input reaches any window of the program: keys,
// mouse, wheel, touch and drag and drop are dropped, while painting and
// timers go on. A load that lets pending events run holds one, so nothing
// the user does acts on a half-applied state.
class UserInputBlocker : public QObject {
 public:
  UserInputBlocker();
  ~UserInputBlocker() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace mnx
