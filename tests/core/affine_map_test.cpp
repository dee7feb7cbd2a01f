#include "view/affine_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace mnx {
namespace {

void ExpectNear(PlanePoint a, PlanePoint b, double tolerance = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
}

// A rotation with a shear, a scale and a shift: every entry matters.
const AffineMap kSkewed{0.9, -0.3, 0.2, 1.4, 120, -35};
const AffineMap kZoom{8, 0, 0, 8, -4000, -2400};

TEST(AffineMap, ComposedAppliesInnerThenOuter) {
  for (const PlanePoint p :
       {PlanePoint{0, 0}, PlanePoint{5999.5, 3999.5}, PlanePoint{-12.25, 7}}) {
    ExpectNear(Compose(kZoom, kSkewed)(p), kZoom(kSkewed(p)));
    ExpectNear(Compose(kSkewed, kZoom)(p), kSkewed(kZoom(p)));
  }
}

TEST(AffineMap, InverseUndoesTheMap) {
  for (const AffineMap& m : {kSkewed, kZoom, AffineMap{}}) {
    const std::optional<AffineMap> inverse = Inverse(m);
    ASSERT_TRUE(inverse);
    for (const PlanePoint p : {PlanePoint{3, 4}, PlanePoint{6000, -1}}) {
      ExpectNear((*inverse)(m(p)), p, 1e-9);
      ExpectNear(m((*inverse)(p)), p, 1e-9);
    }
  }
}

TEST(AffineMap, MapsThatFlattenThePlaneHaveNoInverse) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (const AffineMap& m : {
           AffineMap{0, 0, 0, 0, 1, 1},                 // everything to a point
           AffineMap{1, 2, 2, 4, 0, 0},                 // onto a line
           AffineMap{1e6, 1e6, 1e6, 1e6 + 1e-7, 0, 0},  // nearly so
           AffineMap{1, 0, 0, 1, kNaN, 0},
           AffineMap{kInf, 0, 0, 1, 0, 0},
       }) {
    EXPECT_FALSE(Inverse(m)) << m.xx << " " << m.xy << " " << m.yy;
  }
  // Small but sound: a picture shown at a thousandth.
  EXPECT_TRUE(Inverse(AffineMap::Scaling(1e-3, 1e-3)));
}

}  // namespace
}  // namespace mnx
