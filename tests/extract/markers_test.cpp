/*
 * Tests marker finding on pictures drawn with Qt, where the true centres are known to a fraction
 * of a pixel. Each test draws blue markers, sometimes over a grid and a red curve, then calls
 * Find, which picks the marker colour near a click, wraps the pixels in a source and runs
 * FindMarkers over the whole picture. ExpectFoundOnce then matches every drawn centre to exactly
 * one found centre within a tolerance. One parametrised test covers shapes, fills and sizes; the
 * other checks that touching pairs are split and overlapping markers are counted as a clump.
 */
#include "extract/markers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drawn_charts.h"
#include "extract/colour_match.h"

namespace mnx {
namespace {

using drawn::Shape;

// The marker colour. The curve and grid use other colours, so the colour pick has to keep markers
// apart from them.
constexpr QRgb kBlue = 0xff1f4fbf;

// The pick is checked with EXPECT, so a failed pick still reaches FindMarkers and shows up again
// in the caller's checks.
MarkerResult Find(const QImage& image, QPointF click,
                  double spread = kMarkerSpreadRange.fallback) {
  const PixelView view = drawn::ViewOf(image);
  const ColourPick pick = PickColour(view, {click.x(), click.y()}, 4);
  EXPECT_EQ(pick.status, ExtractStatus::kDone);
  ViewSource source(view);
  MarkerSettings settings;
  // The search area is the whole image, so no marker can fall outside it.
  settings.area = {0, 0, double(image.width()), double(image.height())};
  settings.spread = spread;
  return FindMarkers(source, {pick.colour, pick.background},
                     {click.x(), click.y()}, settings);
}

// Each drawn centre is found once, within `within` px.
void ExpectFoundOnce(const std::vector<CurvePoint>& found,
                     const std::vector<QPointF>& drawn, double within) {
  // Equal counts, plus exactly one found centre near each drawn one, rule out both misses and
  // duplicates when `within` is far smaller than the marker spacing.
  EXPECT_EQ(found.size(), drawn.size());
  for (const QPointF d : drawn) {
    int near = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (const CurvePoint f : found) {
      const double distance = std::hypot(f.x - d.x(), f.y - d.y());
      nearest = std::min(nearest, distance);
      // The bool adds 1 for each found centre inside the tolerance.
      near += distance <= within;
    }
    EXPECT_EQ(near, 1) << "at " << d.x() << ", " << d.y() << ", nearest "
                       << nearest;
  }
}

// `name` becomes the suffix of the test name through the lambda given to INSTANTIATE_TEST_SUITE_P.
struct MarkerCase {
  const char* name;
  Shape shape;
  bool filled;
  double size;
};

class MarkerAccuracy : public testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerAccuracy, FindsEveryMarkerAtItsCentre) {
  const MarkerCase c = GetParam();
  QImage image = drawn::Blank(330, 250);
  drawn::DrawGrid(image, 40);
  // A curve of another colour between the rows.
  drawn::Draw(image,
              drawn::Sampled([](double x) { return 52 + 8 * std::sin(x / 20); },
                             0, 330),
              {Qt::red, 2});
  std::vector<QPointF> centres, inks;
  // 5 rows of 7 give 35 markers 45 px apart. Row 1, column 1 is centres[8] (1*7+1), at x =
  // 30+45+0.13+0.07 = 75.2 and y = 30+45+0.29+0.11 = 75.4.
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 7; ++column) {
      // Sub-pixel places, so no two markers cover their pixels alike.
      centres.emplace_back(30 + 45 * column + 0.13 * row + 0.07 * column,
                           30 + 45 * row + 0.29 * column + 0.11 * row);
      drawn::DrawMarker(image, c.shape, c.filled, c.size, centres.back(),
                        kBlue);
      inks.push_back(
          drawn::InkCentre(c.shape, c.filled, c.size, centres.back()));
    }
  }
  // The click lands on the marker's edge, not always its middle.
  const MarkerResult result =
      Find(image, centres[8] + QPointF(c.size / 2 - 0.5, 0));
  ASSERT_EQ(result.status, ExtractStatus::kDone);
  // Every centre must be found within 0.3 px, whatever the shape, fill or size.
  ExpectFoundOnce(result.centres, centres, 0.3);
  // FindMarkers must return its centres in order of x.
  EXPECT_TRUE(
      std::is_sorted(result.centres.begin(), result.centres.end(),
                     [](CurvePoint a, CurvePoint b) { return a.x < b.x; }));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MarkerAccuracy,
    testing::Values(
        MarkerCase{"filled_circle_5", Shape::kCircle, true, 5},
        MarkerCase{"filled_circle_15", Shape::kCircle, true, 15},
        MarkerCase{"open_circle_5", Shape::kCircle, false, 5},
        MarkerCase{"open_circle_9", Shape::kCircle, false, 9},
        MarkerCase{"open_circle_15", Shape::kCircle, false, 15},
        MarkerCase{"filled_square_5", Shape::kSquare, true, 5},
        MarkerCase{"filled_square_11", Shape::kSquare, true, 11},
        MarkerCase{"open_square_7", Shape::kSquare, false, 7},
        MarkerCase{"open_square_15", Shape::kSquare, false, 15},
        MarkerCase{"filled_triangle_6", Shape::kTriangle, true, 6},
        MarkerCase{"filled_triangle_15", Shape::kTriangle, true, 15},
        MarkerCase{"open_triangle_9", Shape::kTriangle, false, 9},
        MarkerCase{"open_triangle_15", Shape::kTriangle, false, 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Markers, SplitsTouchingPairsAndCountsClumps) {
  QImage image = drawn::Blank(300, 200);
  const double size = 9;
  std::vector<QPointF> singles{{30.3, 30.6}, {80.5, 150.2}, {250.1, 170.4}};
  std::vector<QPointF> pairs{// side by side, one above the other, slanted
                             {100.2, 40.3}, {109.2, 40.3}, {180.6, 30.1},
                             {180.6, 39.1}, {40.4, 100.7}, {46.8, 107.1}};
  for (const QPointF c : singles) {
    drawn::DrawMarker(image, Shape::kCircle, true, size, c, kBlue);
  }
  for (const QPointF c : pairs) {
    drawn::DrawMarker(image, Shape::kCircle, true, size, c, kBlue);
  }
  // Three overlapping ones.
  for (const QPointF c :
       {QPointF(200, 110), QPointF(207, 110), QPointF(203.5, 116)}) {
    drawn::DrawMarker(image, Shape::kCircle, true, size, c, kBlue);
  }
  const MarkerResult result = Find(image, singles[0]);
  ASSERT_EQ(result.status, ExtractStatus::kDone);
  std::vector<QPointF> all = singles;
  all.insert(all.end(), pairs.begin(), pairs.end());
  ExpectFoundOnce(result.centres, all, 0.3);
  EXPECT_EQ(result.splitPairs, 3);
  EXPECT_EQ(result.clumps, 1);
  EXPECT_EQ(result.markersInClumps, 3);
}

}  // namespace
}  // namespace mnx
