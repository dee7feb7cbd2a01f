#include "axes/bars.h"

#include <gtest/gtest.h>

#include "axes/bar_drag.h"

namespace mnx {
namespace {

Bars StartedBars() {
  Bars bars;
  PlaceBarsAtStart(bars, 2);
  return bars;
}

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
  const StandardPositions expected = {
      {{8160, 734}, {8055, 2880}, {6614, 720}, {6600, 630}}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(positions[i].top, expected[i].top) << i;
    EXPECT_EQ(positions[i].left, expected[i].left) << i;
  }
}

TEST(ReferencePositions, StartPositionsAreMirroredPastTheEdge) {
  Bars bars = StartedBars();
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

}  // namespace
}  // namespace mnx
