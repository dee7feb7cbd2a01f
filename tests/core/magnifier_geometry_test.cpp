/*
 * Checks which stored magnifications are kept and where the 160 by 180 magnifier is placed beside
 * the pointer, so that it stays inside the window and never lies over the pointer.
 */
#include "view/magnifier_geometry.h"

#include <gtest/gtest.h>

namespace mnx {
namespace {

TEST(MagnifierGeometry, OnlyOfferedMagnificationsAreKept) {
  for (int offered : kMagnifications) {
    EXPECT_EQ(ValidMagnification(offered), offered);
  }
  // Any value outside kMagnifications, zero and negatives included, is expected to fall back to 4.
  for (int stored : {0, 1, 3, 16, -4}) {
    EXPECT_EQ(ValidMagnification(stored), 4) << stored;
  }
}

struct PlaceCase {
  const char* name;
  PixelPoint pointer;
  PixelSize window;
  PixelPoint place;
};

class MagnifierPlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(MagnifierPlaceTest, BesideThePointer) {
  const PlaceCase& c = GetParam();
  // By the rows, the box sits 16 pixels right of the pointer and centred on its y, so (100, 300)
  // gives (116, 210); where the right side would overflow, it goes 16 to the left, 700 - 16 - 160
  // = 524, and y is pulled inside the window, so 590 - 90 = 500 becomes 600 - 180 = 420.
  const PixelPoint p = MagnifierPlace(c.pointer, {160, 180}, c.window);
  EXPECT_EQ(p.x, c.place.x);
  EXPECT_EQ(p.y, c.place.y);
}

INSTANTIATE_TEST_SUITE_P(
    Magnifier, MagnifierPlaceTest,
    testing::Values(
        PlaceCase{
            "RightOfThePointerCentred", {100, 300}, {800, 600}, {116, 210}},
        PlaceCase{"LeftNearTheRightEdge", {700, 300}, {800, 600}, {524, 210}},
        PlaceCase{"KeptInsideAtTheTop", {100, 20}, {800, 600}, {116, 0}},
        PlaceCase{"KeptInsideAtTheBottom", {100, 590}, {800, 600}, {116, 420}},
        PlaceCase{
            "NarrowWindowTakesTheWiderSide", {200, 50}, {300, 100}, {24, 0}}),
    [](const testing::TestParamInfo<PlaceCase>& info) {
      return info.param.name;
    });

TEST(MagnifierGeometry, NeverCoversThePointer) {
  const PixelSize magnifier{160, 180};
  for (const PixelSize window : {PixelSize{800, 600}, PixelSize{200, 100}}) {
    for (int x = -10; x <= window.width + 10; x += 7) {
      for (int y = -10; y <= window.height + 10; y += 13) {
        const PixelPoint p = MagnifierPlace({x, y}, magnifier, window);
        // The cover check uses a half-open rectangle, over a grid that reaches 10 pixels past
        // every window edge.
        const bool covers = x >= p.x && x < p.x + magnifier.width && y >= p.y &&
                            y < p.y + magnifier.height;
        ASSERT_FALSE(covers) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace mnx
