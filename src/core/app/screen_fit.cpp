#include "app/screen_fit.h"

#include <algorithm>
#include <limits>

namespace mnx {

namespace {

bool Overlaps(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width &&
         a.top < b.top + b.height && b.top < a.top + a.height;
}

// How far apart two rectangles are (0 when they touch or overlap).
double Distance(const Rect& a, const Rect& b) {
  const double dx = std::max({0.0, double(b.left) - (a.left + a.width),
                              double(a.left) - (b.left + b.width)});
  const double dy = std::max({0.0, double(b.top) - (a.top + a.height),
                              double(a.top) - (b.top + b.height)});
  return dx * dx + dy * dy;
}

}  // namespace

Rect FitOntoScreens(const Rect& window, const std::vector<Rect>& screens) {
  if (screens.empty()) return window;
  const Rect* nearest = nullptr;
  double best = std::numeric_limits<double>::infinity();
  for (const Rect& screen : screens) {
    if (Overlaps(window, screen)) return window;
    const double d = Distance(window, screen);
    if (d < best) {
      best = d;
      nearest = &screen;
    }
  }
  if (nearest == nullptr) return screens.front();
  Rect fitted = window;
  fitted.width = std::min(window.width, nearest->width);
  fitted.height = std::min(window.height, nearest->height);
  fitted.left = std::clamp(window.left, nearest->left,
                           nearest->left + nearest->width - fitted.width);
  fitted.top = std::clamp(window.top, nearest->top,
                          nearest->top + nearest->height - fitted.height);
  return fitted;
}

}  // namespace mnx
