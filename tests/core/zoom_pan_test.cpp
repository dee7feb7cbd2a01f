#include "view/zoom_pan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mnx {
namespace {

// A 6000 x 4000 scan in a 500 x 333.33 pixel area: one screen pixel shows
// twelve picture pixels at the fitted view.
const ZoomFrame kFrame{{6000, 4000}, 500, 1000.0 / 3};

// Where a picture point shows, in screen pixels of the area.
PlanePoint OnScreen(const ZoomPan& view, PlanePoint p) {
  const PlanePoint fitted = ZoomPanMap(view)(p);
  return {fitted.x * kFrame.areaWidth / 6000,
          fitted.y * kFrame.areaHeight / 4000};
}

void ExpectNear(PlanePoint a, PlanePoint b, double tolerance = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
}

TEST(ZoomPan, LimitsRunFromTheFittedViewToSixteenScreenPixelsAPixel) {
  EXPECT_DOUBLE_EQ(MaxZoom(kFrame), 192);
  EXPECT_NEAR(ZoomPercent({}, kFrame), 100.0 / 12, 1e-9);
  EXPECT_NEAR(ZoomPercent({MaxZoom(kFrame), {}}, kFrame), 1600, 1e-9);
  // A small picture reaches the limit sooner; one shown larger than that
  // already, and a frame without a picture, do not zoom at all.
  EXPECT_DOUBLE_EQ(MaxZoom({{100, 80}, 500, 400}), 3.2);
  EXPECT_DOUBLE_EQ(MaxZoom({{10, 8}, 500, 400}), 1);
  EXPECT_DOUBLE_EQ(MaxZoom({{0, 0}, 500, 400}), 1);
  EXPECT_EQ(Clamped({4, {100, 100}}, {{0, 0}, 500, 400}), ZoomPan{});
}

TEST(ZoomPan, ZoomingBeyondTheLimitsStopsAtThem) {
  const PlanePoint anchor{3000, 2000};
  EXPECT_DOUBLE_EQ(ZoomAt({}, 1000, anchor, kFrame).zoom, 192);
  EXPECT_EQ(ZoomAt({8, {2500, 1500}}, 0.001, anchor, kFrame), ZoomPan{});
  EXPECT_EQ(ZoomAt({}, 1 / kZoomStep, anchor, kFrame), ZoomPan{});
}

TEST(ZoomPan, ThePointUnderThePointerStaysThere) {
  ZoomPan view;
  // Each anchor lies in the part shown when the zoom starts.
  for (const PlanePoint anchor :
       {PlanePoint{3000, 2000}, PlanePoint{3100.5, 2050.25},
        PlanePoint{2950, 1980}, PlanePoint{3020.5, 2010}}) {
    for (const double factor : {kZoomStep, 2.0, 1 / kZoomStep}) {
      const ZoomPan zoomed = ZoomAt(view, factor, anchor, kFrame);
      ExpectNear(OnScreen(zoomed, anchor), OnScreen(view, anchor), 1e-9);
      view = zoomed;
    }
  }
  EXPECT_NEAR(view.zoom, 16, 1e-9);
}

TEST(ZoomPan, NearTheEdgeThePictureStaysInTheArea) {
  // The corner is under the pointer; zooming out from there keeps the whole
  // area covered rather than the corner in place.
  const ZoomPan view = ZoomAt({}, 8, {6000, 4000}, kFrame);
  EXPECT_DOUBLE_EQ(view.zoom, 8);
  ExpectNear(view.origin, {5250, 3500});
  const ZoomPan out = ZoomAt(view, 1 / 2.0, {5300, 3510}, kFrame);
  ExpectNear(out.origin, {4500, 3000});
}

TEST(ZoomPan, StepsInAndOutComeBackToTheFittedView) {
  ZoomPan view;
  for (int i = 0; i < 7; ++i)
    view = ZoomAt(view, kZoomStep, {777, 555}, kFrame);
  for (int i = 0; i < 7; ++i) {
    view = ZoomAt(view, WheelZoomFactor(-120), {4321, 1234}, kFrame);
  }
  EXPECT_EQ(view, ZoomPan{});
  EXPECT_DOUBLE_EQ(WheelZoomFactor(240), kZoomStep * kZoomStep);
}

TEST(ZoomPan, DraggingMovesThePictureWithThePointerWithinItsEdges) {
  const ZoomPan view{4, {2000, 1000}};
  const PlanePoint grabbed{2500, 1200};
  const ZoomPan dragged = PanByScreenPixels(view, -30, 12.5, kFrame);
  const PlanePoint before = OnScreen(view, grabbed);
  ExpectNear(OnScreen(dragged, grabbed), {before.x - 30, before.y + 12.5});
  // No farther than the picture's edge, and not at all at the fitted view.
  ExpectNear(PanByScreenPixels(view, 1e6, -1e6, kFrame).origin, {0, 3000});
  EXPECT_EQ(PanByScreenPixels({}, 50, 50, kFrame), ZoomPan{});
}

TEST(ZoomPan, VisiblePartIsTheZoomedShareOfThePicture) {
  const ZoomPan view = Clamped({4, {2000, 1000}}, kFrame);
  EXPECT_EQ(VisiblePart(view, kFrame.picture),
            (PlaneRect{2000, 1000, 1500, 1000}));
  // A window that shrank or a picture that changed is brought back.
  EXPECT_EQ(Clamped({4, {5000, 3900}}, kFrame).origin,
            (PlanePoint{4500, 3000}));
}

TEST(ZoomPan, ThePointerOrABarLeavingTheViewIsFollowed) {
  const ZoomPan view{4, {2000, 1000}};  // shows 2000..3500 x 1000..2000
  // 20 screen pixels are 60 picture pixels at this zoom.
  EXPECT_EQ(ShowPoint(view, {2500, 1500}, 20, kFrame), view);
  ExpectNear(ShowPoint(view, {3600, 1500}, 20, kFrame).origin, {2160, 1000});
  ExpectNear(ShowPoint(view, {2500, 900}, 20, kFrame).origin, {2000, 840});
  // At the picture's edge the view goes no farther.
  ExpectNear(ShowPoint(view, {5990, 3990}, 20, kFrame).origin, {4500, 3000});
  // A margin wider than the view centres the point.
  ExpectNear(ShowPoint(view, {2500, 1500}, 1000, kFrame).origin, {1750, 1000});
}

TEST(ZoomPan, AtEightHundredPercentAScreenPixelIsAnEighthOfAPicturePixel) {
  // A 6000-pixel-wide chart zoomed to 800 %: the pointer lands on whole
  // screen pixels and still reads within 0.3 picture pixels.
  const ZoomPan view = Clamped({96, {2990, 1995}}, kFrame);
  ASSERT_NEAR(ZoomPercent(view, kFrame), 800, 1e-9);
  const AffineMap toScreen = Compose(
      AffineMap::Scaling(kFrame.areaWidth / 6000, kFrame.areaHeight / 4000),
      ZoomPanMap(view));
  const AffineMap fromScreen = Inverse(toScreen).value();
  for (const PlanePoint p :
       {PlanePoint{3000.3, 2000.7}, PlanePoint{3012.05, 2021.95}}) {
    const PlanePoint screen = toScreen(p);
    const PlanePoint read =
        fromScreen({std::floor(screen.x) + 0.5, std::floor(screen.y) + 0.5});
    EXPECT_LE(std::fabs(read.x - p.x), 1.0 / 16 + 1e-9);
    EXPECT_LE(std::fabs(read.y - p.y), 1.0 / 16 + 1e-9);
  }
}

TEST(ZoomPan, BarStepsShrinkWithTheZoom) {
  // The key table's steps at the fitted view, as ever.
  for (const int faktor : {300, 100, 50, 10}) {
    EXPECT_EQ(BarStepTwips(faktor, 1), faktor);
  }
  // At 8 times the fitted view the finest step is an eighth: it still moves
  // the bar by 10 twips on the screen, less than a screen pixel (15).
  EXPECT_DOUBLE_EQ(BarStepTwips(10, 8), 1.25);
  EXPECT_DOUBLE_EQ(BarStepTwips(300, 192) * 192, 300);
}

}  // namespace
}  // namespace mnx
