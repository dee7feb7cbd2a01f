/*
 * Draws the colour-match mask and a dragged box over the picture view. Show caches the converted
 * picture and the mask, and rebuilds the mask only when the picture or the rule changes. It maps
 * the held pixels onto the view with an affine transform built from three picture corners. It
 * hides the layer when there is nothing to draw and repaints only on a change. paintEvent draws
 * the box in view pixels, then the mask under that transform, clipped inside the picture border.
 */
#include "trace_overlay.h"

#include <QPainter>

namespace mnx {

namespace {

// Light enough to leave the curve under it readable.
constexpr QRgb kLayerColour = qRgba(255, 170, 0, 120);

// Two empty rules are equal, one empty and one set differ, and two set rules are compared by
// colour, background and tolerance.
bool SameRule(const std::optional<ColourRule>& a,
              const std::optional<ColourRule>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->colour == b->colour && a->background == b->background &&
                a->tolerance == b->tolerance);
}

QPointF ViewPlace(const ViewTransform& view, double x, double y) {
  const auto at = view.AreaFromPicture({x, y});
  // A point the view cannot place falls back to (0, 0).
  if (!at) return {};
  const ViewPoint v = view.ViewFromArea(*at);
  return {v.x, v.y};
}

}  // namespace

TraceOverlay::TraceOverlay(QWidget* view) : QWidget(view) {
  setObjectName("traceOverlay");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

void TraceOverlay::Show(const QImage& picture,
                        const std::optional<ColourRule>& rule,
                        const ViewTransform& view,
                        const std::optional<QRectF>& box) {
  // A shared copy of the same image keeps its cacheKey, so an unchanged picture is neither
  // converted nor marked again.
  const bool newPicture = picture.cacheKey() != picture_.cacheKey();
  bool changed = newPicture;
  if (newPicture) {
    picture_ = picture;
    rgb_ = picture.format() == QImage::Format_RGB32 ||
                   picture.format() == QImage::Format_ARGB32
               ? picture
               : picture.convertToFormat(QImage::Format_RGB32);
  }
  if (newPicture || !SameRule(rule, rule_)) {
    rule_ = rule;
    changed = true;
    mask_ = QImage();
    // The mask stays null with no rule, no pixels or a view without a picture; the layer then
    // shows only if there is a box.
    if (rule_ && !rgb_.isNull() && view.HasPicture()) {
      mask_ = QImage(rgb_.size(), QImage::Format_Indexed8);
      // Only index 255 is visible; every other index is fully transparent.
      QList<QRgb> colours(256, qRgba(0, 0, 0, 0));
      colours[255] = kLayerColour;
      mask_.setColorTable(colours);
      const PixelView pixels{
          reinterpret_cast<const std::uint32_t*>(rgb_.constBits()),
          rgb_.width(), rgb_.height(), rgb_.bytesPerLine() / 4};
      MarkMatches(pixels, *rule_, mask_.bits(), mask_.bytesPerLine());
    }
  }
  changed = changed || box != box_;
  box_ = box;
  if ((mask_.isNull() && !box_) || !view.HasPicture()) {
    hide();
    return;
  }
  // Three corners give the whole affine placing, turned or sheared as the
  // view may show the picture.
  const QPointF origin = ViewPlace(view, 0, 0);
  const QPointF right = ViewPlace(view, view.pictureWidth, 0);
  const QPointF down = ViewPlace(view, 0, view.pictureHeight);
  const double w = mask_.width(), h = mask_.height();
  // The scale divides the corners' view span by the held image's size: a held image 500 wide whose
  // right corner lies 1000 view pixels from the origin gets 2 view pixels per held pixel.
  const QTransform placing((right.x() - origin.x()) / w,
                           (right.y() - origin.y()) / w,
                           (down.x() - origin.x()) / h,
                           (down.y() - origin.y()) / h, origin.x(), origin.y());
  if (geometry() != parentWidget()->rect()) {
    setGeometry(parentWidget()->rect());
  }
  // A layer that was hidden is repainted as it shows again, even when nothing else changed.
  changed = changed || placing != placing_ || isHidden();
  placing_ = placing;
  show();
  if (changed) update();
}

void TraceOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setClipRect(rect().adjusted(kPictureBorder, kPictureBorder,
                                      -kPictureBorder, -kPictureBorder));
  if (box_) {
    painter.setPen(QPen(QColor(0, 120, 255), 1, Qt::DashLine));
    // normalized keeps a box dragged up or left, with negative width or height, drawn as a proper
    // rectangle.
    painter.drawRect(box_->normalized());
  }
  if (mask_.isNull()) return;
  // The transform is set after the box is drawn, so the box stays in view pixels while the mask
  // follows the picture.
  painter.setTransform(placing_);
  painter.drawImage(QPointF(0, 0), mask_);
}

}  // namespace mnx
