#pragma once

#include <cmath>
#include <cstdint>

namespace mnx {

// A control's place in twips (1/1440 inch), relative to its container.
struct Rect {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
  bool operator==(const Rect&) const = default;
};

// A length rounded to a whole twip, halves to the even neighbour.
inline double RoundTwips(double v) { return std::nearbyint(v); }

// round(v) div 2: the half of a rounded length, truncated toward zero.
inline double HalfRounded(double v) {
  return std::trunc(std::nearbyint(v) / 2.0);
}

// Sizes the toolkit refuses (negative, not finite) are never applied.
inline bool IsValidSize(double v) { return std::isfinite(v) && v >= 0; }
inline bool IsValidPosition(double v) { return std::isfinite(v); }

// Applies a size or a place only when the toolkit would take it; otherwise
// the target keeps its value and the next step runs.
inline void SetSize(float& target, double value) {
  if (IsValidSize(value)) target = static_cast<float>(value);
}
inline void SetPosition(float& target, double value) {
  if (IsValidPosition(value)) target = static_cast<float>(value);
}

}  // namespace mnx
