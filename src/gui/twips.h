#pragma once

#include <QRect>
#include <cmath>

#include "geometry.h"

class QWidget;

namespace mnx {

// Converts the core's twips to the screen's pixels: 1440 / logical DPI twips
// per pixel (15 at 96 DPI). Whole pixels only when a widget is placed.
class Twips {
 public:
  explicit Twips(double twipsPerPixel = 15) : perPixel_(twipsPerPixel) {}
  static Twips ForWidget(const QWidget& widget);

  double perPixel() const { return perPixel_; }
  int ToPixels(double twips) const {
    return static_cast<int>(std::lround(twips / perPixel_));
  }
  double FromPixels(double pixels) const { return pixels * perPixel_; }
  QRect ToPixels(const Rect& r) const;

 private:
  double perPixel_;
};

// Places a widget at a rectangle given in twips, leaving it alone when the
// pixel geometry is unchanged.
void PlaceWidget(QWidget* widget, const Rect& r, const Twips& twips);

}  // namespace mnx
