/*
 * Checks a stored magnification against the offered list, and places the magnifier beside the
 * pointer.
 */
#include "view/magnifier_geometry.h"

#include <algorithm>

namespace mnx {

int ValidMagnification(int stored) {
  const bool offered = std::find(kMagnifications.begin(), kMagnifications.end(),
                                 stored) != kMagnifications.end();
  return offered ? stored : kDefaultMagnification;
}

PixelPoint MagnifierPlace(PixelPoint pointer, PixelSize magnifier,
                          PixelSize window) {
  const int right = pointer.x + kMagnifierGap;
  const int left = pointer.x - kMagnifierGap - magnifier.width;
  const bool rightFits = right + magnifier.width <= window.width;
  const bool leftFits = left >= 0;
  int x = right;
  // With a window 800 wide, the pointer at x 700 and a magnifier 200 wide, the right side would
  // end at 916, so x = 484.
  if (!rightFits && (leftFits || pointer.x > window.width - pointer.x)) {
    x = left;
  }
  int y = pointer.y - magnifier.height / 2;
  // The bottom is clamped first and the top second, so a magnifier taller than the window starts
  // at 0.
  y = std::min(y, window.height - magnifier.height);
  y = std::max(y, 0);
  return {x, y};
}

}  // namespace mnx
