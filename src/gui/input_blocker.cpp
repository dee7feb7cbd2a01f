/*
 * Holds the input block for exactly the object's lifetime. It installs itself as an
 * application-wide event filter on construction and removes the filter on destruction. While
 * installed, the filter returns true for every listed input event, so no window receives it.
 */
#include "input_blocker.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>

namespace mnx {

UserInputBlocker::UserInputBlocker() {
  QCoreApplication::instance()->installEventFilter(this);
}

UserInputBlocker::~UserInputBlocker() {
  QCoreApplication::instance()->removeEventFilter(this);
}

bool UserInputBlocker::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
      return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      // A drag event is refused as well as swallowed, so the drag source sees no target accepting
      // it.
      static_cast<QDropEvent*>(event)->ignore();
      return true;
    default:
      // All other events, such as paint and timer events, pass on unchanged.
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace mnx
