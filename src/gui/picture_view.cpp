#include "picture_view.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "file_names.h"

namespace mnx {

PictureView::PictureView(QWidget* parent) : QFrame(parent) {
  setObjectName("imgBild");
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setMouseTracking(true);
  setAcceptDrops(true);
}

void PictureView::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  scaled_ = QPixmap();
  update();
}

void PictureView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (picture_.isNull()) return;
  const QRect area = contentsRect();
  if (area.isEmpty()) return;
  if (scaled_.size() != area.size()) {
    scaled_ = QPixmap::fromImage(picture_.scaled(
        area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  QPainter(this).drawPixmap(area.topLeft(), scaled_);
}

void PictureView::resizeEvent(QResizeEvent* event) {
  scaled_ = QPixmap();
  QFrame::resizeEvent(event);
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(event->position());
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  emit mousePressed(event->button(), event->position());
}

void PictureView::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void PictureView::dropEvent(QDropEvent* event) {
  for (const QUrl& url : event->mimeData()->urls()) {
    if (const std::optional<std::string> path = DroppedFileBytes(url)) {
      event->acceptProposedAction();
      emit fileDropped(*path);
      return;
    }
  }
}

}  // namespace mnx
