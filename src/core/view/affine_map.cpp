/*
 * Composes and inverts affine maps of the plane; Inverse refuses maps that are not finite or
 * nearly singular, measuring the determinant against the square of the largest linear entry so the
 * test does not depend on the map's scale.
 */
#include "view/affine_map.h"

#include <algorithm>
#include <cmath>

namespace mnx {

namespace {

// Below this the determinant, relative to the size of the map's entries, is
// rounding noise: the map has collapsed a direction.
constexpr double kSingularRatio = 1e-12;

bool IsFinite(const AffineMap& m) {
  for (const double v : {m.xx, m.xy, m.yx, m.yy, m.dx, m.dy}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

AffineMap Compose(const AffineMap& outer, const AffineMap& inner) {
  const PlanePoint t = outer({inner.dx, inner.dy});
  return {outer.xx * inner.xx + outer.xy * inner.yx,
          outer.xx * inner.xy + outer.xy * inner.yy,
          outer.yx * inner.xx + outer.yy * inner.yx,
          outer.yx * inner.xy + outer.yy * inner.yy,
          t.x,
          t.y};
}

std::optional<AffineMap> Inverse(const AffineMap& m) {
  if (!IsFinite(m)) return std::nullopt;
  const double size = std::max(
      {std::fabs(m.xx), std::fabs(m.xy), std::fabs(m.yx), std::fabs(m.yy)});
  const double det = m.Determinant();
  // For example, scales of 1 and 1e-7 give a determinant of 1e-7 against a threshold of 1e-12, so
  // the map is inverted.
  if (size == 0 || std::fabs(det) <= kSingularRatio * size * size) {
    return std::nullopt;
  }
  AffineMap inverse{m.yy / det, -m.xy / det, -m.yx / det, m.xx / det, 0, 0};
  // The inverse translation is minus the inverted linear part applied to m's translation.
  const PlanePoint t = inverse.Linear({m.dx, m.dy});
  inverse.dx = -t.x;
  inverse.dy = -t.y;
  // Dividing large entries by a small determinant can still overflow.
  if (!IsFinite(inverse)) return std::nullopt;
  return inverse;
}

}  // namespace mnx
