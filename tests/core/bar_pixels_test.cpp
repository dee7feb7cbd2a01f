#include "view/bar_pixels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mnx {
namespace {

const Rect kArea{120, 2280, 7575, 5535};

// Wherever its centre line falls inside a pixel, a bar keeps its thickness
// in whole pixels and is drawn centred on the line within half a pixel.
// Rounding its two edges instead would draw a 28-twip bar one pixel thick
// or two as it moves.
TEST(BarPixels, ThicknessStaysAndTheBarIsCentredOnItsLine) {
  for (const ScreenScale screen :
       {ScreenScale{15, 1}, ScreenScale{15, 2}, ScreenScale{10, 1.5}}) {
    const ViewTransform view = FittedView(kArea, {{}, screen});
    const double t = screen.twipsPerPixel;
    for (double line = 1500; line < 1500 + 2 * t; line += 0.5) {
      SCOPED_TRACE(testing::Message() << t << " twips, line " << line);
      const Rect yAchse{float(line - 14), 3000, 28, 1200};
      const PixelRect y = BarPixels(BarId::YAchse, yAchse, kArea, view);
      EXPECT_EQ(y.width, std::lround(28 / t));
      const double lineInView = view.ViewFromArea({line - 120, 0}).x;
      EXPECT_LE(std::fabs(y.left + y.width / 2.0 - lineInView), 0.5);
      const Rect xAchse{3000, float(line - 14), 1200, 28};
      const PixelRect x = BarPixels(BarId::XAchse, xAchse, kArea, view);
      EXPECT_EQ(x.height, std::lround(28 / t));
      const double rowInView = view.ViewFromArea({0, line - 2280}).y;
      EXPECT_LE(std::fabs(x.top + x.height / 2.0 - rowInView), 0.5);
    }
  }
}

// Along the bar, its ends are rounded like any control's edges, so a long
// bar reaches the same pixels as the places its ends stand for; a bar
// thinner than a pixel still shows.
TEST(BarPixels, EndsAreRoundedAndEveryBarShows) {
  const ViewTransform view = FittedView(kArea, {{}, {15, 1}});
  const PixelRect x =
      BarPixels(BarId::XAchse, {734, 8160, 2160, 28}, kArea, view);
  EXPECT_EQ(x.left, 49 - 8);  // 734 twips are window pixel 48.9
  EXPECT_EQ(x.left + x.width, 193 - 8);
  const PixelRect marker =
      BarPixels(BarId::XTick, {2880, 8055, 7, 210}, kArea, view);
  EXPECT_EQ(marker.width, 1);
  EXPECT_EQ(marker.top, 537 - 152);
  EXPECT_EQ(marker.height, 14);
}

}  // namespace
}  // namespace mnx
