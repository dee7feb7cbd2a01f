#include "picture_view.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QWheelEvent>

#include "file_names.h"
#include "region_cache.h"

namespace mnx {

namespace {

QTransform ToQt(const AffineMap& m) {
  return QTransform(m.xx, m.yx, m.xy, m.yy, m.dx, m.dy);
}

}  // namespace

PictureView::~PictureView() = default;

PictureView::PictureView(QWidget* parent) : QFrame(parent) {
  setObjectName("imgBild");
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(kPictureBorder);
  setMouseTracking(true);
  setAcceptDrops(true);
}

void PictureView::SetPicture(DecodedPicture picture, std::string path) {
  file_ = path;
  source_.reset();
  Show(std::move(picture.pixels), std::move(path), picture.fullSize);
}

void PictureView::SetPicture(DecodedPicture picture,
                             std::shared_ptr<const PictureSource> source) {
  file_.clear();
  source_ = std::move(source);
  Show(std::move(picture.pixels), {}, picture.fullSize);
}

void PictureView::SetPicture(QImage picture) {
  const QSize size = picture.size();
  file_.clear();
  source_.reset();
  Show(std::move(picture), {}, size);
}

std::shared_ptr<const PictureSource> PictureView::Source() const {
  std::shared_ptr<const PictureSource> source = source_;
  if (!source && !file_.empty()) source = PictureFile(file_);
  if (source && source->Size() == fullSize_) return source;
  if (!picture_.isNull() && picture_.size() == fullSize_) {
    return HeldPicture(picture_);
  }
  return nullptr;
}

void PictureView::Show(QImage picture, std::string path, QSize fullSize) {
  picture_ = std::move(picture);
  path_ = std::move(path);
  fullSize_ = fullSize;
  scaled_ = QPixmap();
  cache_.reset();
  frame_ = QImage();
  frameStale_ = true;
  update();
  emit pictureChanged(fullSize_);
}

void PictureView::SetView(const ViewTransform& view) {
  if (view == view_) return;
  view_ = view;
  frameStale_ = true;
  update();
}

bool PictureView::Transformed() const {
  return view_.zoom != ZoomPan{} || view_.straight != AffineMap{};
}

QPointF PictureView::PixelsAt(QPointF pos, PicturePoint pixel,
                              const QImage** pixels) const {
  if (Transformed() && !frame_.isNull()) {
    *pixels = &frame_;
    const QPointF inFrame = pos - QPointF(contentsRect().topLeft());
    return inFrame * frame_.devicePixelRatio();
  }
  *pixels = &picture_;
  // The view may hold fewer pixels than the picture has, never more than
  // it draws.
  if (fullSize_.isEmpty()) return {};
  return {pixel.x * picture_.width() / fullSize_.width(),
          pixel.y * picture_.height() / fullSize_.height()};
}

void PictureView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (picture_.isNull()) return;
  const QRect area = contentsRect();
  if (area.isEmpty()) return;
  QPainter painter(this);
  if (!Transformed()) {
    PaintFitted(painter, area);
    return;
  }
  if (frameStale_) RenderFrame(area);
  painter.drawImage(area.topLeft(), frame_);
}

// The zoomed or straightened picture comes from the cache, made at the
// first such view from the picture's source (a file's or a page's own
// pixels, at any detail) or from the pixels held. Tiles that arrive draw the
// frame anew.
void PictureView::RenderFrame(const QRect& area) {
  frameStale_ = false;
  const qreal ratio = devicePixelRatioF();
  if (!cache_) {
    std::shared_ptr<const PictureSource> source = Source();
    if (!source) source = HeldPicture(picture_);
    cache_ = std::make_unique<RegionCache>(source, RegionCache::kDefaultBudget);
    connect(cache_.get(), &RegionCache::arrived, this, [this] {
      frameStale_ = true;
      update();
    });
  }
  frame_ = QImage((QSizeF(area.size()) * ratio).toSize(), QImage::Format_RGB32);
  frame_.setDevicePixelRatio(ratio);
  frame_.fill(palette().color(QPalette::Window));
  const std::optional<AffineMap> map = view_.ViewFromPictureMap();
  if (!map) return;
  // The frame starts at the inside of the border; the map counts from the
  // view's corner.
  const QSize source = cache_->source().Size();
  const QTransform toArea =
      QTransform::fromScale(double(fullSize_.width()) / source.width(),
                            double(fullSize_.height()) / source.height()) *
      ToQt(*map) * QTransform::fromTranslate(-area.left(), -area.top());
  QPainter painter(&frame_);
  cache_->Paint(painter, toArea, QRectF(QPointF(0, 0), QSizeF(area.size())));
}

void PictureView::PaintFitted(QPainter& painter, const QRect& area) {
  // Drawn at device pixels, so a scaled screen shows every pixel held.
  const qreal ratio = devicePixelRatioF();
  const QSize shown = (QSizeF(area.size()) * ratio).toSize();
  if (scaled_.size() != shown) {
    ReadMorePixelsIfNeeded(shown);
    scaled_ = QPixmap::fromImage(picture_.scaled(shown, Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation));
    scaled_.setDevicePixelRatio(ratio);
  }
  painter.drawPixmap(area.topLeft(), scaled_);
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
  frameStale_ = true;
  QFrame::resizeEvent(event);
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_ && (event->buttons() & Qt::MiddleButton)) {
    const QPointF delta = event->position() - *dragFrom_;
    dragFrom_ = event->position();
    emit dragged(delta);
  }
  emit mouseMoved(event->position());
}

// Zoomed in, the middle button drags the picture; at the fitted view there
// is nothing to drag, and its press is a press on the picture as ever.
void PictureView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && view_.zoom.zoom > 1) {
    dragFrom_ = event->position();
    return;
  }
  emit mousePressed(event->button(), event->position());
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) dragFrom_.reset();
  QFrame::mouseReleaseEvent(event);
}

void PictureView::wheelEvent(QWheelEvent* event) {
  event->accept();
  emit wheelTurned(event->position(), event->angleDelta(), event->modifiers());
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
