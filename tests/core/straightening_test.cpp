#include "view/straightening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <variant>

namespace mnx {
namespace {

constexpr PixelSize kPicture{6000, 4000};

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

Straightening Straightened(const AxisLines& lines,
                           PixelSize picture = kPicture) {
  const auto result = Straighten(lines, picture);
  const auto* refusal = std::get_if<StraighteningRefusal>(&result);
  EXPECT_EQ(refusal, nullptr)
      << (refusal ? RefusalText(*refusal) : std::string_view{});
  return refusal ? Straightening{} : std::get<Straightening>(result);
}

void ExpectNear(PlanePoint a, PlanePoint b, double tolerance = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
}

// A scan as a map of the upright chart: turned about the picture's centre
// (clockwise on the screen for positive degrees), or with its vertical
// lines leaning right as they go down.
AffineMap Rotated(double degrees) {
  const double c = std::cos(Radians(degrees));
  const double s = std::sin(Radians(degrees));
  const AffineMap turn{c, -s, s, c, 0, 0};
  return Compose(AffineMap::Translation(3000, 2000),
                 Compose(turn, AffineMap::Translation(-3000, -2000)));
}
AffineMap Sheared(double degrees) {
  return {1, std::tan(Radians(degrees)),         0,
          1, -2000 * std::tan(Radians(degrees)), 0};
}

struct RefusalCase {
  const char* name;
  AxisLines lines;
  StraighteningRefusal refusal;
};

class StraighteningRefused : public testing::TestWithParam<RefusalCase> {};

TEST_P(StraighteningRefused, WithItsReason) {
  const auto result = Straighten(GetParam().lines, kPicture);
  ASSERT_TRUE(std::holds_alternative<StraighteningRefusal>(result));
  EXPECT_EQ(std::get<StraighteningRefusal>(result), GetParam().refusal);
  EXPECT_FALSE(RefusalText(GetParam().refusal).empty());
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const PlanePoint kX1{500, 3500};
const PlanePoint kX2{5500, 3500};
const PlanePoint kY1{500, 3500};
const PlanePoint kY2{500, 500};

// Ends of lines from (500, 3500) rising at this many degrees.
PlanePoint XEndAt(double degrees) {
  return {3500, 3500 - 3000 * std::tan(Radians(degrees))};
}
PlanePoint YEndAt(double degrees) {
  return {500 + 3000 * std::cos(Radians(degrees)),
          3500 - 3000 * std::sin(Radians(degrees))};
}

INSTANTIATE_TEST_SUITE_P(
    Straightening, StraighteningRefused,
    testing::Values(RefusalCase{"PointLeftOfThePicture",
                                {{-0.5, 3500}, kX2, kY1, kY2},
                                StraighteningRefusal::NotOnThePicture},
                    RefusalCase{"PointBelowThePicture",
                                {kX1, kX2, kY1, {500, 4000.5}},
                                StraighteningRefusal::NotOnThePicture},
                    RefusalCase{"PointNoNumber",
                                {kX1, {kNaN, 3500}, kY1, kY2},
                                StraighteningRefusal::NotOnThePicture},
                    RefusalCase{"XPointsOnOnePixel",
                                {kX1, {500.4, 3500.3}, kY1, kY2},
                                StraighteningRefusal::XPointsTooClose},
                    RefusalCase{"YPointsThreePixelsApart",
                                {kX1, kX2, {500, 1000}, {500, 1003}},
                                StraighteningRefusal::YPointsTooClose},
                    RefusalCase{"XLineSteep",
                                {kX1, {1500, 2300}, kY1, kY2},
                                StraighteningRefusal::XLineTooSteep},
                    RefusalCase{"YLineFlat",
                                {kX1, kX2, kY1, {3000, 2000}},
                                StraighteningRefusal::YLineTooFlat},
                    RefusalCase{"LinesSwapped",
                                {kY1, kY2, kX1, kX2},
                                StraighteningRefusal::XLineTooSteep},
                    RefusalCase{"LinesNineDegreesApart",
                                {kX1, XEndAt(37), kY1, YEndAt(46)},
                                StraighteningRefusal::LinesNearlyParallel}),
    [](const testing::TestParamInfo<RefusalCase>& info) {
      return info.param.name;
    });

TEST(Straightening, NoPictureRefusesEveryPoint) {
  const auto result = Straighten({kX1, kX2, kY1, kY2}, {0, 0});
  EXPECT_EQ(std::get<StraighteningRefusal>(result),
            StraighteningRefusal::NotOnThePicture);
}

TEST(Straightening, LinesElevenDegreesApartAreTaken) {
  const Straightening s = Straightened({kX1, XEndAt(35), kY1, YEndAt(46)});
  // The crossing stays and the y axis line stands upright.
  ExpectNear(s.toStraight(kY1), kY1, 1e-9);
  EXPECT_NEAR(s.toStraight(YEndAt(46)).x, 500, 1e-9);
}

TEST(Straightening, UprightAxesLeaveThePictureAsItIs) {
  const Straightening s = Straightened({kX2, kX1, kY1, kY2});
  for (const PlanePoint p : {PlanePoint{0, 0}, PlanePoint{6000, 4000}}) {
    ExpectNear(s.toStraight(p), p);
    ExpectNear(s.fromStraight(p), p);
  }
}

TEST(Straightening, PerpendicularLinesTurnThePictureAboutTheCrossing) {
  const AffineMap scan = Rotated(3);
  // The clicks in either order along each line.
  const Straightening s = Straightened({scan({5000, 3500}), scan({1000, 3500}),
                                        scan({500, 800}), scan({500, 3000})});
  const PlanePoint crossing = scan({500, 3500});
  ExpectNear(s.toStraight(crossing), crossing, 1e-9);
  // A pure rotation: lengths and right angles are kept.
  const AffineMap& m = s.toStraight;
  EXPECT_NEAR(m.Determinant(), 1, 1e-12);
  EXPECT_NEAR(m.xx * m.xy + m.yx * m.yy, 0, 1e-12);
  // Both axes come out level and upright, the chart as drawn.
  for (const PlanePoint p :
       {PlanePoint{5500, 3500}, PlanePoint{500, 500}, PlanePoint{3000, 2000}}) {
    ExpectNear(s.toStraight(scan(p)),
               {crossing.x + p.x - 500, crossing.y + p.y - 3500}, 1e-9);
  }
  for (const PlanePoint p : {PlanePoint{7, 9}, PlanePoint{5999, 3}}) {
    ExpectNear(s.fromStraight(s.toStraight(p)), p, 1e-9);
  }
}

TEST(Straightening, LeaningYAxisIsShearedUprightKeepingItsLength) {
  const AffineMap scan = Sheared(2);
  const Straightening s = Straightened({scan({1000, 3500}), scan({5000, 3500}),
                                        scan({500, 3000}), scan({500, 800})});
  const PlanePoint crossing = scan({500, 3500});
  const PlanePoint top = scan({500, 500});
  ExpectNear(s.toStraight(crossing), crossing, 1e-9);
  // The x axis is level already and keeps every point.
  ExpectNear(s.toStraight(scan({5500, 3500})), scan({5500, 3500}), 1e-9);
  // The y axis stands up, as long as it was drawn.
  const PlanePoint upright = s.toStraight(top);
  EXPECT_NEAR(upright.x, crossing.x, 1e-9);
  EXPECT_NEAR(crossing.y - upright.y,
              std::hypot(top.x - crossing.x, top.y - crossing.y), 1e-9);
}

// Charts scanned askew, straightened with clicks on their drawn axes at
// 800 % (the clicks land on eighths of a pixel), then read as the bars
// read them: bars on the straightened axes' ends, values in between
// interpolated. Every reading must lie within half a picture pixel of the
// value drawn.
struct AskewCase {
  const char* name;
  AffineMap scan;
};

class AskewChart : public testing::TestWithParam<AskewCase> {};

PlanePoint Clicked(PlanePoint p) {
  return {std::round(p.x * 8) / 8, std::round(p.y * 8) / 8};
}

TEST_P(AskewChart, ReadsWithinHalfAPixelOnceStraightened) {
  const AffineMap& scan = GetParam().scan;
  // The upright chart: x from 0 to 100 over 500..5500, y from 0 to 80 over
  // 3500 up to 500.
  const PlanePoint origin{500, 3500};
  const PlanePoint xEnd{5500, 3500};
  const PlanePoint yEnd{500, 500};
  const Straightening s =
      Straightened({Clicked(scan({800, 3500})), Clicked(scan({5300, 3500})),
                    Clicked(scan({500, 3300})), Clicked(scan({500, 700}))});
  const auto bar = [&](PlanePoint p) { return s.toStraight(Clicked(scan(p))); };
  const double xs = bar(origin).x;
  const double ys = bar(origin).y;
  const double xe = bar(xEnd).x;
  const double ye = bar(yEnd).y;
  double worst = 0;
  for (double u = 0; u <= 1; u += 0.125) {
    for (double v = 0; v <= 1; v += 0.125) {
      const PlanePoint p{500 + 5000 * u, 3500 - 3000 * v};
      const PlanePoint read = s.toStraight(scan(p));
      // The reading's error in the chart's own pixels.
      const double xError = ((read.x - xs) / (xe - xs) - u) * 5000;
      const double yError = ((ys - read.y) / (ys - ye) - v) * 3000;
      worst = std::max({worst, std::fabs(xError), std::fabs(yError)});
    }
  }
  EXPECT_LE(worst, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Straightening, AskewChart,
    testing::Values(AskewCase{"Rotated0_5Degrees", Rotated(0.5)},
                    AskewCase{"Rotated1Degree", Rotated(1)},
                    AskewCase{"Rotated3Degrees", Rotated(3)},
                    AskewCase{"Rotated5Degrees", Rotated(5)},
                    AskewCase{"RotatedBack5Degrees", Rotated(-5)},
                    AskewCase{"Sheared2Degrees", Sheared(2)},
                    AskewCase{"ShearedAndRotated",
                              Compose(Rotated(1), Sheared(2))}),
    [](const testing::TestParamInfo<AskewCase>& info) {
      return info.param.name;
    });

}  // namespace
}  // namespace mnx
