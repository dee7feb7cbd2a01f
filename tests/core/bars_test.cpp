/*
 * Tests the axis bars and markers: their start geometry and the reference positions derived from
 * it, whole drags and how the other bars re-fit on release, scaling with a changed picture area so
 * points read as before, and moving bars beyond the area onto its edge. Most tests start from
 * PlaceBarsAtStart with thickness 2, giving bars 28 twips thick; each reference position is the
 * centre line of one of them.
 */
#include "axes/bars.h"

#include <gtest/gtest.h>

#include "axes/bar_drag.h"
#include "measure/calibration.h"

namespace mnx {
namespace {

Bars StartedBars() {
  Bars bars;
  PlaceBarsAtStart(bars, 2);
  return bars;
}

// The reference positions are centre lines: xs = 720 + 14 (y axis bar), xe = 2880 + 14 (x marker),
// ys = 8160 + 14 (x axis bar), ye = 6600 + 14 (y marker). The x axis bar runs from xs to xe, 734 +
// 2160 = 2894, and the y axis bar from ye down to ys, 6614 + 1560 = 8174.
TEST(BarStartup, DesignGeometryWithThicknessTwo) {
  Bars bars;
  const StandardPositions positions = PlaceBarsAtStart(bars, 2);
  EXPECT_EQ(bars.xAchse, (Rect{734, 8160, 2160, 28}));
  EXPECT_EQ(bars.yAchse, (Rect{720, 6614, 28, 1560}));
  EXPECT_EQ(bars.xTick, (Rect{2880, 8055, 28, 210}));
  EXPECT_EQ(bars.yTick, (Rect{630, 6600, 180, 28}));
  const ReferencePositions r = ReferencePositionsOf(bars);
  EXPECT_EQ(r.xs, 734);
  EXPECT_EQ(r.xe, 2894);
  EXPECT_EQ(r.ys, 8174);
  EXPECT_EQ(r.ye, 6614);
  // Top and left of the x axis bar, x marker, y axis bar and y marker, in that order.
  const StandardPositions expected = {
      {{8160, 734}, {8055, 2880}, {6614, 720}, {6600, 630}}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(positions[i].top, expected[i].top) << i;
    EXPECT_EQ(positions[i].left, expected[i].left) << i;
  }
}

TEST(ReferencePositions, StartPositionsAreMirroredPastTheEdge) {
  Bars bars = StartedBars();
  // A centre line before the top or left edge counts by its distance from zero.
  bars.yAchse.left = -100;
  bars.xAchse.top = -300;
  const ReferencePositions r = ReferencePositionsOf(bars);
  EXPECT_EQ(r.xs, 86);   // |-100 + 14|
  EXPECT_EQ(r.ys, 286);  // |-300 + 14|
}

// A whole drag: press at (px, py) on the bar, one move to (px + dx, py + dy)
// in the bar's own coordinates, release.
void Drag(Bars& bars, BarId bar, float dx, float dy) {
  DragState drag;
  BarPress(drag, bar, 5, 5);
  VerschiebenMitMaus(bars, drag, bar, 5 + dx, 5 + dy);
  BarRelease(bars, drag, bar);
  EXPECT_FALSE(drag.ziehModus);
}

struct MoveCase {
  const char* name;
  BarId bar;
  float dx, dy;
  ReferencePositions expected;
  Rect xAchse, yAchse;
};

class BarMoves : public testing::TestWithParam<MoveCase> {};

// Marker cases: the x marker 500 right gives xe 3394 and an x bar 2660 wide, its vertical move
// changing no checked value; 2500 left puts its centre at 394, before xs, and the x bar then
// starts there keeping 2160; the y marker 2000 down puts ye at 8614, below ys, and the y bar moves
// to top 8174 keeping 1560.
TEST_P(BarMoves, ReleaseLeavesTheExpectedGeometry) {
  const MoveCase& c = GetParam();
  Bars bars = StartedBars();
  Drag(bars, c.bar, c.dx, c.dy);
  const ReferencePositions r = ReferencePositionsOf(bars);
  EXPECT_EQ(r.xs, c.expected.xs);
  EXPECT_EQ(r.xe, c.expected.xe);
  EXPECT_EQ(r.ys, c.expected.ys);
  EXPECT_EQ(r.ye, c.expected.ye);
  EXPECT_EQ(bars.xAchse, c.xAchse);
  EXPECT_EQ(bars.yAchse, c.yAchse);
}

// From the started bars: the x bar 300 right moves xe to 3194 and widens it to 2460; 200 down puts
// ys at 8374 and lengthens the y bar to 1760; the y bar 400 up puts ye at 6214 with height 1960;
// 100 right starts the x bar at 834, 2060 wide, so its end stays 2894.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, BarMoves,
    testing::Values(MoveCase{"XBarSidewaysMovesOnlyItsEnd",
                             BarId::XAchse,
                             300,
                             0,
                             {734, 3194, 8174, 6614},
                             {734, 8160, 2460, 28},
                             {720, 6614, 28, 1560}},
                    MoveCase{"XBarDownDragsTheYBarsFoot",
                             BarId::XAchse,
                             0,
                             200,
                             {734, 2894, 8374, 6614},
                             {734, 8360, 2160, 28},
                             {720, 6614, 28, 1760}},
                    MoveCase{"YBarUpMovesOnlyItsTop",
                             BarId::YAchse,
                             0,
                             -400,
                             {734, 2894, 8174, 6214},
                             {734, 8160, 2160, 28},
                             {720, 6214, 28, 1960}},
                    MoveCase{"YBarSidewaysDragsTheXBarsStart",
                             BarId::YAchse,
                             100,
                             0,
                             {834, 2894, 8174, 6614},
                             {834, 8160, 2060, 28},
                             {820, 6614, 28, 1560}},
                    MoveCase{"XMarkerStretchesItsBar",
                             BarId::XTick,
                             500,
                             -1000,
                             {734, 3394, 8174, 6614},
                             {734, 8160, 2660, 28},
                             {720, 6614, 28, 1560}},
                    MoveCase{"XMarkerPastTheAxisStartKeepsTheWidth",
                             BarId::XTick,
                             -2500,
                             0,
                             {734, 394, 8174, 6614},
                             {394, 8160, 2160, 28},
                             {720, 6614, 28, 1560}},
                    MoveCase{"YMarkerBelowTheXBarKeepsTheHeight",
                             BarId::YTick,
                             0,
                             2000,
                             {734, 2894, 8174, 8614},
                             {734, 8160, 2160, 28},
                             {720, 8174, 28, 1560}}),
    [](const auto& info) { return std::string(info.param.name); });

// Moves during the drag shift the marker by the full offset from the grab point at (0, 0);
// re-fitting the y axis bar waits for the release.
TEST(BarDrag, PressOnAMarkerActivatesItsAxisAndStepsDoNotRefit) {
  Bars bars = StartedBars();
  DragState drag;
  EXPECT_EQ(BarPress(drag, BarId::XTick, 3.4f, 2.5f), ActiveObject::XAchse);
  EXPECT_EQ(drag.greifY, 2);  // halves to even
  EXPECT_EQ(BarPress(drag, BarId::YTick, 0, 0), ActiveObject::YAchse);
  VerschiebenMitMaus(bars, drag, BarId::YTick, -5000, -9000);
  EXPECT_EQ(bars.yTick.left, 630 - 5000);
  EXPECT_EQ(bars.yTick.top, 6600 - 9000);
  EXPECT_EQ(bars.yAchse, (Rect{720, 6614, 28, 1560}));  // not yet re-fitted
}

TEST(BarDrag, MarkerReleasedWithoutMovingStaysWhereItIs) {
  Bars bars = StartedBars();
  const Rect marker = bars.yTick;
  Drag(bars, BarId::YTick, 0, 0);
  EXPECT_EQ(bars.yTick, marker);
}

struct AreaChange {
  const char* name;
  Rect to;
};

class BarsFollowingThePicture : public testing::TestWithParam<AreaChange> {};

// The reading of a picture point, given as a fraction of the picture area.
std::pair<double, double> ReadingAt(const Calibration& c, const Bars& bars,
                                    const Rect& img, double u, double v) {
  const std::string text = KoordinatenBerechnen(
      c, bars, img, float(u * img.width), float(v * img.height), '.');
  const std::size_t tab = text.find('\t');
  return {std::stod(text.substr(0, tab)), std::stod(text.substr(tab + 1))};
}

TEST_P(BarsFollowingThePicture, PicturePointsReadAsBefore) {
  const Rect from{120, 2280, 7575, 5535};
  for (const bool log : {false, true}) {
    Calibration c;
    c.formatX = c.formatY = "0.000000";
    if (log) {
      c.endeX = "3";
      c.endeY = "2";
      c.logX = c.logY = true;
    }
    const Bars before = StartedBars();
    Bars after = before;
    BarsFollowPicture(after, from, GetParam().to);
    for (const double u : {0.05, 0.3, 0.9}) {
      for (const double v : {0.1, 0.5, 0.95}) {
        const auto [x0, y0] = ReadingAt(c, before, from, u, v);
        const auto [x1, y1] = ReadingAt(c, after, GetParam().to, u, v);
        // The tolerance is relative for large readings and about 1e-4 absolute near zero, where
        // the six-decimal text leaves no relative precision.
        EXPECT_NEAR(x1, x0, 1e-4 * (1 + std::fabs(x0))) << u << " " << v;
        EXPECT_NEAR(y1, y0, 1e-4 * (1 + std::fabs(y0))) << u << " " << v;
      }
    }
    // Only lengths along the axes scale; thickness and markers stay.
    EXPECT_EQ(after.xAchse.height, before.xAchse.height);
    EXPECT_EQ(after.yAchse.width, before.yAchse.width);
    EXPECT_EQ(after.xTick.width, before.xTick.width);
    EXPECT_EQ(after.xTick.height, before.xTick.height);
    EXPECT_EQ(after.yTick.width, before.yTick.width);
    EXPECT_EQ(after.yTick.height, before.yTick.height);
  }
}

// Larger is the start area scaled by 1.5 (7575 × 1.5 = 11362.5) and Smaller by 0.4 (7575 × 0.4 =
// 3030); the others change the two sides unequally or also move the corner.
INSTANTIATE_TEST_SUITE_P(
    Areas, BarsFollowingThePicture,
    testing::Values(AreaChange{"Larger", {120, 2280, 11362.5, 8302.5}},
                    AreaChange{"Smaller", {120, 2280, 3030, 2214}},
                    AreaChange{"StretchedOneWay", {120, 2280, 9000, 3000}},
                    AreaChange{"MovedAndResized", {300, 2000, 6000, 7000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BarsFollowingThePicture, AreaWithoutSizeLeavesTheBars) {
  const Bars before = StartedBars();
  // A zero width in the old area, a zero height in the new one and a negative width give no scale
  // factor, so the bars must stay.
  for (const auto& [from, to] :
       {std::pair<Rect, Rect>{{120, 2280, 0, 5535}, {120, 2280, 100, 100}},
        {{120, 2280, 7575, 5535}, {120, 2280, 7575, 0}},
        {{120, 2280, 7575, 5535}, {120, 2280, -5, 10}}}) {
    Bars bars = before;
    BarsFollowPicture(bars, from, to);
    EXPECT_EQ(bars.xAchse, before.xAchse);
    EXPECT_EQ(bars.yAchse, before.yAchse);
    EXPECT_EQ(bars.xTick, before.xTick);
    EXPECT_EQ(bars.yTick, before.yTick);
  }
}

struct OntoPicture {
  const char* name;
  Rect area;
  Bars expected;  // only the four rectangles count
};

// Arguments in the order x axis, x marker, y axis, y marker.
Bars Placed(Rect xAchse, Rect xTick, Rect yAchse, Rect yTick) {
  Bars bars;
  bars.xAchse = xAchse;
  bars.xTick = xTick;
  bars.yAchse = yAchse;
  bars.yTick = yTick;
  return bars;
}

class BarsBroughtOntoPicture : public testing::TestWithParam<OntoPicture> {};

// The started bars: x axis centre row 8174, y axis centre column 734, x
// marker centre column 2894, y marker centre row 6614.
TEST_P(BarsBroughtOntoPicture, OnlyBarsBeyondTheAreaMove) {
  // In YMarkerAbove the area's top 7000 is below ye 6614, so the marker's centre moves to 7000 and
  // the y bar runs from 7000 down to ys, 1174 high.
  Bars bars = StartedBars();
  BringBarsOntoPicture(bars, GetParam().area);
  const Bars& e = GetParam().expected;
  EXPECT_EQ(bars.xAchse, e.xAchse);
  EXPECT_EQ(bars.xTick, e.xTick);
  EXPECT_EQ(bars.yAchse, e.yAchse);
  EXPECT_EQ(bars.yTick, e.yTick);
}

// The bottom edge 2280 + 5000 = 7280 is above ys 8174, so the x bar's centre moves to 7280 (top
// 7266), its marker by the same 894, and the y bar shrinks to 7280 − 6614 = 666. A right edge at
// 2120 puts the x marker's centre there and makes the x bar 2120 − 734 = 1386. A left edge at 1000
// moves the y bar and its marker by 266; the x bar starts at 1000, still ending at 2894.
INSTANTIATE_TEST_SUITE_P(
    Areas, BarsBroughtOntoPicture,
    testing::Values(
        OntoPicture{"AllInside", {120, 2280, 7575, 6000}, StartedBars()},
        // The x axis bar takes its marker up to the bottom edge; the y axis
        // bar re-fits down to it.
        OntoPicture{"XAxisBelow",
                    {120, 2280, 7575, 5000},
                    Placed({734, 7266, 2160, 28}, {2880, 7161, 28, 210},
                           {720, 6614, 28, 666}, {630, 6600, 180, 28})},
        OntoPicture{"XMarkerRightOf",
                    {120, 2280, 2000, 7000},
                    Placed({734, 8160, 1386, 28}, {2106, 8055, 28, 210},
                           {720, 6614, 28, 1560}, {630, 6600, 180, 28})},
        OntoPicture{"YAxisLeftOf",
                    {1000, 2280, 7000, 7000},
                    Placed({1000, 8160, 1894, 28}, {2880, 8055, 28, 210},
                           {986, 6614, 28, 1560}, {896, 6600, 180, 28})},
        OntoPicture{"YMarkerAbove",
                    {120, 7000, 7575, 2000},
                    Placed({734, 8160, 2160, 28}, {2880, 8055, 28, 210},
                           {720, 7000, 28, 1174}, {630, 6986, 180, 28})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BarsBroughtOntoPicture, AreaWithoutSizeLeavesTheBars) {
  const Bars before = StartedBars();
  // A zero width or a negative height makes no area, so nothing is moved.
  for (const Rect area : {Rect{120, 2280, 0, 100}, Rect{120, 2280, 100, -5}}) {
    Bars bars = before;
    BringBarsOntoPicture(bars, area);
    EXPECT_EQ(bars.xAchse, before.xAchse);
    EXPECT_EQ(bars.yAchse, before.yAchse);
    EXPECT_EQ(bars.xTick, before.xTick);
    EXPECT_EQ(bars.yTick, before.yTick);
  }
}

}  // namespace
}  // namespace mnx
