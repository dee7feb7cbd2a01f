#include "picture_view.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "file_names.h"
#include "view/view_transform.h"

namespace mnx {

PictureView::PictureView(QWidget* parent) : QFrame(parent) {
  setObjectName("imgBild");
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(kPictureBorder);
  setMouseTracking(true);
  setAcceptDrops(true);
}

void PictureView::SetPicture(DecodedPicture picture, std::string path) {
  Show(std::move(picture.pixels), std::move(path), picture.fullSize);
}

void PictureView::SetPicture(QImage picture) {
  const QSize size = picture.size();
  Show(std::move(picture), {}, size);
}

void PictureView::Show(QImage picture, std::string path, QSize fullSize) {
  picture_ = std::move(picture);
  path_ = std::move(path);
  fullSize_ = fullSize;
  scaled_ = QPixmap();
  update();
  emit pictureChanged(fullSize_);
}

void PictureView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (picture_.isNull()) return;
  const QRect area = contentsRect();
  if (area.isEmpty()) return;
  // Drawn at device pixels, so a scaled screen shows every pixel held.
  const qreal ratio = devicePixelRatioF();
  const QSize shown = (QSizeF(area.size()) * ratio).toSize();
  if (scaled_.size() != shown) {
    ReadMorePixelsIfNeeded(shown);
    scaled_ = QPixmap::fromImage(picture_.scaled(shown, Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation));
    scaled_.setDevicePixelRatio(ratio);
  }
  QPainter(this).drawPixmap(area.topLeft(), scaled_);
}

void PictureView::ReadMorePixelsIfNeeded(QSize shown) {
  const QSize held = picture_.size();
  const bool wider =
      shown.width() > held.width() && held.width() < fullSize_.width();
  const bool taller =
      shown.height() > held.height() && held.height() < fullSize_.height();
  if (path_.empty() || !(wider || taller)) return;
  // Enough for any screen, so a growing window reads the file once more
  // rather than at every step.
  std::optional<DecodedPicture> more = DecodePicture(
      path_, ScreenPixelBound().expandedTo(shown), Reduction::Exact);
  if (more && more->fullSize == fullSize_) {
    picture_ = std::move(more->pixels);
  } else {
    // The file changed or went away: keep what is held and stop asking.
    path_.clear();
  }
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
