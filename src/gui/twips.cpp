#include "twips.h"

#include <QWidget>

namespace mnx {

Twips Twips::ForWidget(const QWidget& widget) {
  const int dpi = widget.logicalDpiX();
  return Twips(dpi > 0 ? 1440.0 / dpi : 15.0);
}

QRect Twips::ToPixels(const Rect& r) const {
  const int left = ToPixels(r.left);
  const int top = ToPixels(r.top);
  // Right and bottom edges are rounded too, so neighbouring controls that
  // touch in twips touch in pixels.
  const int right = ToPixels(double(r.left) + r.width);
  const int bottom = ToPixels(double(r.top) + r.height);
  return QRect(left, top, right - left, bottom - top);
}

void PlaceWidget(QWidget* widget, const Rect& r, const Twips& twips) {
  const QRect target = twips.ToPixels(r);
  if (widget->geometry() != target) widget->setGeometry(target);
}

}  // namespace mnx
