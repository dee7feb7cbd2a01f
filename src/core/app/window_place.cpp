/*
 * Places secondary windows: WhollyOnScreen shifts a window into a screen area on each axis
 * separately, keeping its size, and CentredOver centres a given size over an owner.
 */
#include "app/window_place.h"

#include <algorithm>

namespace mnx {

namespace {

// For example, a window 800 wide at left 1500 in an area from 0 to 1920 is moved to 1120.
float IntoRange(float start, float length, float areaStart, float areaLength) {
  // A window as long as the area or longer starts at the area's start.
  if (length >= areaLength) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

Rect WhollyOnScreen(const Rect& window, const Rect& area) {
  return {IntoRange(window.left, window.width, area.left, area.width),
          IntoRange(window.top, window.height, area.top, area.height),
          window.width, window.height};
}

Rect CentredOver(const Rect& owner, float width, float height) {
  return {owner.left + (owner.width - width) / 2,
          owner.top + (owner.height - height) / 2, width, height};
}

}  // namespace mnx
