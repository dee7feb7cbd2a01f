/*
 * Maps a bar's rectangle from window twips to whole view pixels: along the bar both ends are
 * rounded, and across it the thickness is centred on the view position of the bar's reference
 * line.
 */
#include "view/bar_pixels.h"

#include <algorithm>
#include <cmath>

namespace mnx {

namespace {

struct Span {
  int start = 0;
  int length = 0;
};

Span Ends(double from, double to) {
  const int start = static_cast<int>(std::lround(from));
  // The length is the difference of the rounded ends: 10.4 to 20.6 gives start 10 and length 11.
  return {start, static_cast<int>(std::lround(to)) - start};
}

// `thickness` whole pixels whose middle lies nearest to `centre`.
Span Centred(double centre, double thickness) {
  const int length = std::max(1, static_cast<int>(std::lround(thickness)));
  // A thickness of 2 about centre 10.3 gives floor(9.8) = 9, so pixels 9 and 10.
  return {static_cast<int>(std::floor(centre - length / 2.0 + 0.5)), length};
}

}  // namespace

PixelRect BarPixels(BarId id, const Rect& bar, const Rect& imgBild,
                    const ViewTransform& view) {
  const auto inView = [&](double x, double y) {
    return view.ViewFromArea({x - imgBild.left, y - imgBild.top});
  };
  const double left = bar.left;
  const double top = bar.top;
  const ViewPoint from = inView(left, top);
  const ViewPoint to = inView(left + bar.width, top + bar.height);
  const double twipsPerPixel = view.screen.twipsPerPixel;
  // The x axis bar and the y marker lie across the y direction.
  if (id == BarId::XAchse || id == BarId::YTick) {
    const Span x = Ends(from.x, to.x);
    const double line = inView(left, top + HalfRounded(bar.height)).y;
    const Span y = Centred(line, bar.height / twipsPerPixel);
    return {x.start, y.start, x.length, y.length};
  }
  const double line = inView(left + HalfRounded(bar.width), top).x;
  const Span x = Centred(line, bar.width / twipsPerPixel);
  const Span y = Ends(from.y, to.y);
  return {x.start, y.start, x.length, y.length};
}

}  // namespace mnx
