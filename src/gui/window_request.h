#pragma once

#include <QObject>
#include <QRect>
#include <QTimer>

#include "app/form1_state.h"

class QWidget;

namespace mnx {

// Asks a top-level window for a place, size and state (at start-up, for a
// picture, for a restored project) and tells while the window system is
// still answering. A window manager answers late and in steps: its frame
// comes after the first size, a maximised size after the new state, and a
// size asked for before the frame is still granted after it. None of these
// answers is a change of the user's. The frame's outer size is what counts:
// when a frame arrives or changes, the client area is asked again so that
// frame and client together take the outer size asked for.
class WindowRequest : public QObject {
 public:
  explicit WindowRequest(QWidget* window);

  // Asks for outer, the frame's place and size in pixels, in the given
  // state; place and size count in the normal state only.
  void Ask(const QRect& outer, WindowState state);

  // From an Ask until the window is on the screen and shows the state and
  // outer size asked for; or, should the window system never show them
  // (no window manager to maximise, a size it refuses), until it has
  // answered nothing for a while.
  bool InFlight() const { return inFlight_; }

  // The window's size, place or state changed: the window calls this after
  // handling the change.
  void Answered();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AskNormal();
  bool Arrived() const;
  // What the frame adds to the client area.
  QSize Frame() const;

  QWidget* window_;
  QRect asked_;
  WindowState state_ = WindowState::Normal;
  QSize frame_;  // as it was when the client size was asked
  bool inFlight_ = false;
  bool watchingExposure_ = false;
  QTimer quiet_;
};

}  // namespace mnx
