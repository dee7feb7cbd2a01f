#pragma once

#include <optional>

namespace mnx {

// A point or a vector of the plane: picture pixels, or twips, as the caller
// says.
struct PlanePoint {
  double x = 0;
  double y = 0;
  bool operator==(const PlanePoint&) const = default;
};

// An affine map of the plane:
//   x' = xx * x + xy * y + dx
//   y' = yx * x + yy * y + dy
// The identity by default. Value type: maps compose into one, so the views
// of the picture (straightened, zoomed, fitted) become a single map.
struct AffineMap {
  double xx = 1;
  double xy = 0;
  double yx = 0;
  double yy = 1;
  double dx = 0;
  double dy = 0;

  PlanePoint operator()(PlanePoint p) const {
    return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy};
  }
  // A vector (a step, a difference of points) ignores the translation.
  PlanePoint Linear(PlanePoint v) const {
    return {xx * v.x + xy * v.y, yx * v.x + yy * v.y};
  }
  double Determinant() const { return xx * yy - xy * yx; }
  bool operator==(const AffineMap&) const = default;

  static AffineMap Translation(double tx, double ty) {
    return {1, 0, 0, 1, tx, ty};
  }
  static AffineMap Scaling(double sx, double sy) {
    return {sx, 0, 0, sy, 0, 0};
  }
};

// The map that applies inner first, then outer.
AffineMap Compose(const AffineMap& outer, const AffineMap& inner);

// The map that undoes m. None when m is not finite or squeezes the plane
// (nearly) onto a line: its inverse would blow rounding errors up into
// places far away, so such a map is refused rather than used.
std::optional<AffineMap> Inverse(const AffineMap& m);

}  // namespace mnx
