#include "windows_on_screen.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include "app/window_place.h"

namespace mnx {

namespace {

Rect ToRect(const QRect& r) {
  return {float(r.x()), float(r.y()), float(r.width()), float(r.height())};
}

bool IsSecondaryWindow(const QWidget& widget) {
  const Qt::WindowType type = widget.windowType();
  return widget.isWindow() &&
         (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool);
}

}  // namespace

WindowsOnScreen::WindowsOnScreen(QWidget* main) : QObject(main), main_(main) {
  qApp->installEventFilter(this);
}

bool WindowsOnScreen::eventFilter(QObject* watched, QEvent* event) {
  // A window is placed when it is shown, before the window system maps it.
  if (event->type() == QEvent::Show && watched != main_ &&
      watched->isWidgetType()) {
    auto* window = static_cast<QWidget*>(watched);
    if (IsSecondaryWindow(*window)) Place(*window);
  }
  return false;
}

void WindowsOnScreen::Place(QWidget& window) const {
  const QScreen* screen = main_->screen();
  if (screen == nullptr) return;
  // The window's frame is not known before it is mapped; the main window's
  // is the best guess of what the window manager adds.
  const QRect mainOuter = main_->frameGeometry();
  const QSize frame = mainOuter.size() - main_->size();
  const QSize outer = window.size() + frame;
  const Rect wanted = window.testAttribute(Qt::WA_Moved)
                          ? Rect{float(window.x()), float(window.y()),
                                 float(outer.width()), float(outer.height())}
                          : CentredOver(ToRect(mainOuter), float(outer.width()),
                                        float(outer.height()));
  const Rect placed =
      WhollyOnScreen(wanted, ToRect(screen->availableGeometry()));
  const QPoint topLeft(qRound(placed.left), qRound(placed.top));
  if (topLeft != window.pos() || !window.testAttribute(Qt::WA_Moved)) {
    window.move(topLeft);
  }
}

}  // namespace mnx
