/*
 * Guards a window by installing itself as an event filter on its controls, parented to root so it
 * lives as long as the window. Only controls that exist at construction are guarded.
 */
#include "drop_guard.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace mnx {

FileDropGuard::FileDropGuard(QWidget* root, QWidget* opener) : QObject(root) {
  QList<QWidget*> controls = root->findChildren<QWidget*>();
  controls << root;
  for (QWidget* control : controls) {
    // isAncestorOf leaves the opener's children unguarded too.
    if (control != opener && !opener->isAncestorOf(control)) {
      control->installEventFilter(this);
    }
  }
}

bool FileDropGuard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (drop->mimeData() != nullptr && drop->mimeData()->hasUrls()) {
        drop->setDropAction(Qt::IgnoreAction);
        drop->ignore();
        // Returning true stops the event before the control sees it; other drags fall through.
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace mnx
