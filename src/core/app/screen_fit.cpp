/*
 * Moves a window rectangle onto a list of screen rectangles. It first checks whether any screen is
 * large enough for the window's size. It then finds the screen that overlaps the window most and
 * the screen nearest to it. Finally it clamps the size and place to the chosen screen.
 * FitWindowOntoScreens applies this only to a window in the normal state, and lays it out only
 * when the rectangle changed.
 */
#include "app/screen_fit.h"

#include <algorithm>
#include <limits>

namespace mnx {

namespace {

// How far apart two rectangles are (0 when they touch or overlap).
double Distance(const Rect& a, const Rect& b) {
  // Returns the squared gap, which is enough for comparing. Example: a window whose right edge is
  // at 100, a screen whose left edge is at 130 and rows that overlap give 30 * 30 = 900.
  const double dx = std::max({0.0, double(b.left) - (a.left + a.width),
                              double(a.left) - (b.left + b.width)});
  const double dy = std::max({0.0, double(b.top) - (a.top + a.height),
                              double(a.top) - (b.top + b.height)});
  return dx * dx + dy * dy;
}

// Edges that only touch give a width or height of 0, and so an area of 0.
double OverlapArea(const Rect& a, const Rect& b) {
  const double w =
      std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
  const double h =
      std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// Compares sizes only; where the window lies plays no part.
bool Holds(const Rect& screen, const Rect& window) {
  return window.width <= screen.width && window.height <= screen.height;
}

// The window at most as large as the screen and lying on it, as near to
// where it was as that allows.
Rect FitOnto(const Rect& window, const Rect& screen) {
  // The size is limited first, so each clamp's upper bound is never below its lower bound.
  // Example: a screen from 0 with width 1000 and a window 400 wide at 800 puts the window's left
  // edge at 600.
  Rect fitted = window;
  fitted.width = std::min(window.width, screen.width);
  fitted.height = std::min(window.height, screen.height);
  fitted.left = std::clamp(window.left, screen.left,
                           screen.left + screen.width - fitted.width);
  fitted.top = std::clamp(window.top, screen.top,
                          screen.top + screen.height - fitted.height);
  return fitted;
}

}  // namespace

Rect FitOntoScreens(const Rect& window, const std::vector<Rect>& screens) {
  // Empty list: the window is returned as it is.
  if (screens.empty()) return window;
  const bool held =
      std::any_of(screens.begin(), screens.end(),
                  [&](const Rect& s) { return Holds(s, window); });
  const Rect* shows = nullptr;  // the screen showing the most of the window
  double shown = 0;
  const Rect* nearest = &screens.front();
  double best = std::numeric_limits<double>::infinity();
  for (const Rect& screen : screens) {
    const double area = OverlapArea(window, screen);
    // A strict comparison, so on a tie the first screen wins; no overlap leaves shows null.
    if (area > shown) {
      shown = area;
      shows = &screen;
    }
    const double d = Distance(window, screen);
    if (d < best) {
      best = d;
      nearest = &screen;
    }
  }
  // The window is kept as it is, even partly off screen, when any screen (not necessarily the one
  // showing it) could hold its size.
  if (shows != nullptr) return held ? window : FitOnto(window, *shows);
  // Nothing overlaps, so the nearest screen is used, the first one on a tie.
  return FitOnto(window, *nearest);
}

void FitWindowOntoScreens(Form1State& s, const std::vector<Rect>& screens) {
  // A minimised or maximised window keeps its stored rectangle.
  if (s.window.windowState != WindowState::Normal) return;
  const Rect fitted = FitOntoScreens(s.window.outer, screens);
  // An unchanged rectangle skips the layout.
  if (fitted == s.window.outer) return;
  s.window.outer = fitted;
  Form_Resize(s);
}

}  // namespace mnx
