/*
 * Converts areas in continuous picture coordinates to whole-pixel boxes, and hands out boxes of a
 * picture held in memory as views into it without copying.
 */
#include "extract/pixels.h"

#include <algorithm>
#include <cmath>

namespace mnx {

Area XRange(double x1, double x2, int pictureHeight) {
  return {x1, 0, x2, static_cast<double>(pictureHeight)};
}

namespace {

// The first and one past the last index whose centre i + 0.5 lies in
// [from, to], within [0, size).
void CentresWithin(double from, double to, int size, int& first, int& end) {
  if (from > to) std::swap(from, to);
  if (!(std::isfinite(from) && std::isfinite(to))) {
    first = end = 0;
    return;
  }
  // From 1.2 to 3.7 with size 10: lo = ceil(0.7) = 1 and hi = floor(3.2) + 1 = 4, giving pixels 1
  // to 3, whose centres 1.5, 2.5 and 3.5 lie inside. The clamps keep end within [first, size].
  const double lo = std::ceil(std::max(from - 0.5, -1.0));
  const double hi = std::floor(std::min(to - 0.5, double(size))) + 1;
  first = static_cast<int>(std::clamp(lo, 0.0, double(size)));
  end = static_cast<int>(std::clamp(hi, double(first), double(size)));
}

}  // namespace

PixelBox PixelsIn(const Area& area, int width, int height) {
  int left = 0, right = 0, top = 0, bottom = 0;
  CentresWithin(area.left, area.right, std::max(width, 0), left, right);
  CentresWithin(area.top, area.bottom, std::max(height, 0), top, bottom);
  return {left, top, right - left, bottom - top};
}

PixelView ViewSource::Read(const PixelBox& box) {
  // Subtracting instead of adding box.left + box.width keeps the bounds test from overflowing int.
  if (view_.Empty() || box.Empty() || box.left < 0 || box.top < 0 ||
      box.width > view_.width - box.left ||
      box.height > view_.height - box.top) {
    return {};
  }
  // The part keeps the whole picture's stride, so its Row still steps over full picture rows.
  return {view_.Row(box.top) + box.left, box.width, box.height, view_.stride};
}

}  // namespace mnx
