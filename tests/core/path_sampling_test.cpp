/*
 * Checks three ways of sampling a polyline. StepPositions lists the multiples of a step, shifted
 * by an origin, inside a closed range. PointsAtX interpolates every place the path reaches given x
 * values, in path order or x order. PointsAlongPath spaces points an equal length apart along the
 * path.
 */
#include "extract/path_sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace mnx {
namespace {

std::vector<double> Xs(const std::vector<CurvePoint>& points) {
  std::vector<double> xs;
  for (const CurvePoint p : points) xs.push_back(p.x);
  return xs;
}

std::vector<double> Ys(const std::vector<CurvePoint>& points) {
  std::vector<double> ys;
  for (const CurvePoint p : points) ys.push_back(p.y);
  return ys;
}

TEST(StepPositions, AreTheStepsMultiplesWithinTheRange) {
  // From 0.3 to 2.1, the multiples of 0.5 are 0.5 to 2.0; with origin 5 and step 10 between 20 and
  // 40, the positions are 25 and 35.
  EXPECT_EQ(*StepPositions(0.3, 2.1, 0.5, 0),
            (std::vector<double>{0.5, 1.0, 1.5, 2.0}));
  // Either order; the origin shifts them; the ends count.
  EXPECT_EQ(*StepPositions(40, 20, 10, 5), (std::vector<double>{25, 35}));
  EXPECT_EQ(*StepPositions(20, 40, 10, 0), (std::vector<double>{20, 30, 40}));
  EXPECT_TRUE(StepPositions(1.2, 1.3, 1, 0)->empty());
}

// Each refusal returns an empty optional, not a list.
TEST(StepPositions, RefuseAStepThatFloodsTheList) {
  EXPECT_FALSE(StepPositions(0, 1, 0, 0));
  EXPECT_FALSE(StepPositions(0, 1, -1, 0));
  EXPECT_FALSE(StepPositions(0, 1, 1e-9, 0));
  EXPECT_FALSE(StepPositions(0, std::numeric_limits<double>::infinity(), 1, 0));
  EXPECT_FALSE(StepPositions(0, 1, std::nan(""), 0));
}

// Right to x 4, back to x 1 and right again to x 6.
const std::vector<CurvePoint> kDoublingBack{{0, 0}, {4, 4}, {1, 7}, {6, 12}};

TEST(PointsAtX, InterpolatesEveryPlaceThePathReachesAnX) {
  const std::vector<double> xs{0, 2, 4, 5};
  const std::vector<CurvePoint> byPath =
      PointsAtX(kDoublingBack, xs, PointOrder::kPath);
  // x 4 is where the path turns: once.
  EXPECT_EQ(Xs(byPath), (std::vector<double>{0, 2, 4, 2, 2, 4, 5}));
  EXPECT_EQ(Ys(byPath), (std::vector<double>{0, 2, 4, 6, 8, 10, 11}));

  const std::vector<CurvePoint> byX =
      PointsAtX(kDoublingBack, xs, PointOrder::kX);
  EXPECT_EQ(Xs(byX), (std::vector<double>{0, 2, 2, 2, 4, 4, 5}));
  // Places at one x keep their order along the path.
  EXPECT_EQ(Ys(byX), (std::vector<double>{0, 2, 6, 8, 4, 10, 11}));
}

TEST(PointsAtX, APointOrAVerticalStretchGivesItsPlaceOnce) {
  const std::vector<double> xs{1};
  EXPECT_EQ(
      PointsAtX(std::vector<CurvePoint>{{1, 5}}, xs, PointOrder::kX).size(),
      1u);
  const auto up =
      PointsAtX(std::vector<CurvePoint>{{0, 0}, {1, 1}, {1, 3}, {2, 4}}, xs,
                PointOrder::kPath);
  ASSERT_EQ(up.size(), 1u);
  // The vertical stretch at x 1 yields a single place, its last point along the path at y 3.
  EXPECT_EQ(up[0].y, 3);
  EXPECT_TRUE(PointsAtX({}, xs, PointOrder::kX).empty());
}

TEST(PointsAlongPath, LieAStepApartAlongThePath) {
  const std::vector<CurvePoint> path{{0, 0}, {3, 4}, {3, 4}, {3, 10}};
  // The repeated (3, 4) adds no length, so 7.5 falls 2.5 up the vertical leg, at y 6.5; a zero
  // step yields no points.
  const auto points = PointsAlongPath(path, 2.5);
  // 11 long: at 0, 2.5, 5, 7.5 and 10.
  EXPECT_EQ(Xs(points), (std::vector<double>{0, 1.5, 3, 3, 3}));
  EXPECT_EQ(Ys(points), (std::vector<double>{0, 2, 4, 6.5, 9}));
  EXPECT_TRUE(PointsAlongPath(path, 0).empty());
}

}  // namespace
}  // namespace mnx
