/*
 * Accepts a drag only while its first URL names a local file. This is checked on entry, on every
 * move and at the drop. On a drop the path goes to listeners through fileDropped, and the box's
 * text is left unchanged.
 */
#include "file_drop_box.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace mnx {

namespace {

QString FirstLocalFile(const QMimeData* data) {
  // Only the first URL counts, so a drag whose first URL is remote is refused even when later ones
  // are local.
  if (data == nullptr || !data->hasUrls() || data->urls().isEmpty()) return {};
  return data->urls().first().toLocalFile();
}

}  // namespace

FileDropBox::FileDropBox(QWidget* parent) : QPlainTextEdit(parent) {
  setAcceptDrops(true);
}

void FileDropBox::dragEnterEvent(QDragEnterEvent* event) {
  if (FirstLocalFile(event->mimeData()).isEmpty()) {
    event->ignore();
  } else {
    event->acceptProposedAction();
  }
}

void FileDropBox::dragMoveEvent(QDragMoveEvent* event) {
  if (FirstLocalFile(event->mimeData()).isEmpty()) {
    event->ignore();
  } else {
    event->acceptProposedAction();
  }
}

void FileDropBox::dropEvent(QDropEvent* event) {
  const QString path = FirstLocalFile(event->mimeData());
  if (path.isEmpty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // The base class's drop handling is skipped, so no text is inserted.
  emit fileDropped(path);
}

}  // namespace mnx
