#include "window_request.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace mnx {

namespace {

// How long the window system may stay silent before a request it has not
// answered as asked counts as answered all the same. Long enough for a busy
// window manager; the user cannot resize a window without one.
constexpr int kQuietMilliseconds = 2000;

}  // namespace

WindowRequest::WindowRequest(QWidget* window)
    : QObject(window), window_(window) {
  quiet_.setSingleShot(true);
  quiet_.setInterval(kQuietMilliseconds);
  connect(&quiet_, &QTimer::timeout, this, [this] { inFlight_ = false; });
}

void WindowRequest::Ask(const QRect& outer, WindowState state) {
  asked_ = outer;
  state_ = state;
  inFlight_ = true;
  if (!watchingExposure_ && window_->windowHandle() != nullptr) {
    window_->windowHandle()->installEventFilter(this);
    watchingExposure_ = true;
  }
  switch (state) {
    case WindowState::Minimised:
      window_->showMinimized();
      break;
    case WindowState::Maximised:
      window_->showMaximized();
      break;
    case WindowState::Normal:
      if (window_->isMinimized() || window_->isMaximized()) {
        window_->showNormal();
      }
      AskNormal();
      break;
  }
  Answered();
}

void WindowRequest::AskNormal() {
  frame_ = Frame();
  window_->resize(asked_.size() - frame_);
  window_->move(asked_.topLeft());
}

void WindowRequest::Answered() {
  if (!inFlight_) return;
  const bool normal = !window_->isMinimized() && !window_->isMaximized();
  if (state_ == WindowState::Normal && normal && Frame() != frame_) {
    AskNormal();
  }
  if (Arrived()) {
    inFlight_ = false;
    quiet_.stop();
  } else {
    quiet_.start();
  }
}

bool WindowRequest::Arrived() const {
  const QWindow* native = window_->windowHandle();
  if (native == nullptr || !native->isExposed()) return false;
  const QRect outer = window_->frameGeometry();
  switch (state_) {
    case WindowState::Normal:
      return !window_->isMinimized() && !window_->isMaximized() &&
             outer.size() == asked_.size();
    case WindowState::Maximised:
      // Some managers keep a maximised window's borders off the screen.
      return window_->isMaximized() && window_->screen() != nullptr &&
             outer.contains(window_->screen()->availableGeometry());
    case WindowState::Minimised:
      break;
  }
  return false;
}

QSize WindowRequest::Frame() const {
  return window_->frameGeometry().size() - window_->size();
}

bool WindowRequest::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose) Answered();
  return QObject::eventFilter(watched, event);
}

}  // namespace mnx
