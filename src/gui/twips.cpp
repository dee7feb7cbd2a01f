#include "twips.h"

#include <QWidget>

#include "view/view_transform.h"

namespace mnx {

Twips Twips::ForWidget(const QWidget& widget) {
  const int dpi = widget.logicalDpiX();
  return Twips(dpi > 0 ? 1440.0 / dpi : 15.0);
}

QRect Twips::ToPixels(const Rect& r) const {
  // The picture's view transform places the picture area by the same rule.
  const PixelRect p = WholePixels(r, perPixel_);
  return QRect(p.left, p.top, p.width, p.height);
}

void PlaceWidget(QWidget* widget, const Rect& r, const Twips& twips) {
  const QRect target = twips.ToPixels(r);
  if (widget->geometry() != target) widget->setGeometry(target);
}

}  // namespace mnx
