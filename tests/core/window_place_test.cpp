/*
 * Tests for placing windows. WhollyOnScreen moves a window onto a screen area without resizing it;
 * CentredOver centres a size over its owner's rectangle.
 */
#include "app/window_place.h"

#include <gtest/gtest.h>

namespace mnx {
namespace {

struct PlaceCase {
  const char* name;
  Rect window;
  Rect expected;
};

class WhollyOnScreenTable : public testing::TestWithParam<PlaceCase> {};

// A screen area beside a panel: it starts at 100, 50.
constexpr Rect kArea{100, 50, 800, 600};

TEST_P(WhollyOnScreenTable, MovesTheWindowOntoTheAreaWithoutResizingIt) {
  // The area runs from 100 to 900 across and from 50 to 650 down. A window at 719 that is 300 wide
  // would end at 1019, so it moves back to 900 - 300 = 600; one too wide for the area keeps the
  // area's left edge at 100.
  EXPECT_EQ(WhollyOnScreen(GetParam().window, kArea), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WhollyOnScreenTable,
    testing::Values(
        PlaceCase{"InsideStays", {200, 100, 300, 200}, {200, 100, 300, 200}},
        PlaceCase{"PastTheRightEdgeComesBack",
                  {719, 100, 300, 200},
                  {600, 100, 300, 200}},
        PlaceCase{
            "PastTheBottomComesUp", {200, 600, 300, 200}, {200, 450, 300, 200}},
        PlaceCase{
            "LeftAndAboveComeIn", {-19, -19, 300, 200}, {100, 50, 300, 200}},
        PlaceCase{"OnAnotherScreenComesOver",
                  {2500, 900, 300, 200},
                  {600, 450, 300, 200}},
        PlaceCase{"WiderThanTheAreaLiesAtItsLeftEdge",
                  {300, 100, 900, 200},
                  {100, 100, 900, 200}},
        PlaceCase{"TallerThanTheAreaLiesAtItsTop",
                  {300, 300, 300, 700},
                  {300, 50, 300, 700}}),
    [](const testing::TestParamInfo<PlaceCase>& info) {
      return info.param.name;
    });

TEST(CentredOver, PutsTheMiddlesTogether) {
  // (800 - 400) / 2 + 100 = 300 across and (600 - 200) / 2 + 100 = 300 down. In the second case,
  // (200 - 400) / 2 + 100 = 0, so the window reaches out past the owner equally on both sides.
  EXPECT_EQ(CentredOver({100, 100, 800, 600}, 400, 200),
            (Rect{300, 300, 400, 200}));
  // Larger than its owner: it reaches out on both sides alike.
  EXPECT_EQ(CentredOver({100, 100, 200, 100}, 400, 300),
            (Rect{0, 0, 400, 300}));
}

}  // namespace
}  // namespace mnx
