#include "view/view_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "view/straightening.h"

namespace mnx {
namespace {

// The picture area of the window's design at 15 twips a pixel: the view
// takes pixels 8 to 513 across and 152 to 521 down, the picture is drawn
// inside its one-pixel border.
const Rect kDesignArea{120, 2280, 7575, 5535};

TEST(FittedView, ThePictureFillsTheInsideOfTheViewsWholePixels) {
  const ViewTransform v = FittedView(kDesignArea, {{1006, 734}, {15, 1}});
  EXPECT_EQ(v.viewOrigin, (AreaPoint{0, 0}));
  EXPECT_EQ(v.fitted, (AreaRect{15, 15, 503 * 15, 367 * 15}));
  // Half a pixel of the area rounds to the next whole pixel at 10 twips.
  const ViewTransform w = FittedView(kDesignArea, {{1006, 734}, {10, 1.5}});
  EXPECT_EQ(w.fitted, (AreaRect{10, 10, 756 * 10, 552 * 10}));
}

// On a screen whose pixels do not meet the area's corner, pointers count
// from where the view really lies.
TEST(FittedView, PointersCountFromTheViewsOwnCorner) {
  const double t = 1440.0 / 110;  // 120 twips are 9.17 pixels
  const ViewTransform v = FittedView(kDesignArea, {{100, 100}, {t, 1}});
  EXPECT_NEAR(v.viewOrigin.x, 9 * t - 120, 1e-9);
  EXPECT_NEAR(v.AreaFromView({0, 0}).x + 120, 9 * t, 1e-9);
  EXPECT_NEAR(v.fitted.left, v.viewOrigin.x + t, 1e-9);
}

// A reported pointer position stands for the centre of the device pixel
// under it, and that pixel is where a mark of the place is drawn.
TEST(ViewTransform, APointerReadsTheCentreOfItsDevicePixel) {
  for (const double ratio : {1.0, 1.5, 2.0}) {
    const ViewTransform v = FittedView(kDesignArea, {{640, 480}, {15, ratio}});
    for (int device = 0; device < 40; ++device) {
      const double reported = device / ratio;
      const AreaPoint a = v.AreaFromPointer({reported, reported});
      EXPECT_DOUBLE_EQ(a.x, (device + 0.5) / ratio * 15) << ratio;
      const PixelPoint back = v.DevicePixelAt(a);
      EXPECT_EQ(back.x, device) << ratio;
      EXPECT_EQ(back.y, device) << ratio;
    }
  }
}

struct ClickCase {
  const char* name;
  PixelSize picture;
  int screenPixel;       // reported x of the pointer in the view
  double pictureMiddle;  // the middle of what that screen pixel shows
};

class ClickOnPicture : public testing::TestWithParam<ClickCase> {};

// The view draws 503 x 367 pixels inside its border, from view pixel 1.
TEST_P(ClickOnPicture, ReadsTheMiddleOfWhatThePixelShows) {
  const ClickCase& c = GetParam();
  const ViewTransform v = FittedView(kDesignArea, {c.picture, {15, 1}});
  const std::optional<PicturePoint> p =
      v.PictureFromArea(v.AreaFromPointer({double(c.screenPixel), 0}));
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x, c.pictureMiddle, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    View, ClickOnPicture,
    testing::Values(ClickCase{"OneToOneFirstPixel", {503, 367}, 1, 0.5},
                    ClickCase{"OneToOneThePixelShown", {503, 367}, 101, 100.5},
                    ClickCase{
                        "HalfSizeTwoPicturePixelsEach", {1006, 734}, 101, 201}),
    [](const testing::TestParamInfo<ClickCase>& info) {
      return info.param.name;
    });

TEST(ViewTransform, PicturePlacesGoBothWays) {
  const ViewTransform v = FittedView(kDesignArea, {{800, 600}, {10, 1.5}});
  const std::optional<AreaPoint> corner = v.AreaFromPicture({800, 600});
  ASSERT_TRUE(corner);
  EXPECT_DOUBLE_EQ(corner->x, v.fitted.left + v.fitted.width);
  EXPECT_DOUBLE_EQ(corner->y, v.fitted.top + v.fitted.height);
  for (const PicturePoint p : {PicturePoint{0.5, 0.5}, PicturePoint{123.25, 7},
                               PicturePoint{799.5, 599.5}}) {
    const std::optional<PicturePoint> back =
        v.PictureFromArea(*v.AreaFromPicture(p));
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->x, p.x, 1e-9);
    EXPECT_NEAR(back->y, p.y, 1e-9);
  }
  const std::optional<PictureScale> s = v.TwipsPerPicturePixel();
  ASSERT_TRUE(s);
  EXPECT_DOUBLE_EQ(s->x, v.fitted.width / 800);
  EXPECT_DOUBLE_EQ(s->y, v.fitted.height / 600);
}

TEST(ViewTransform, NoPicturePlacesWithoutAPicture) {
  for (const PixelSize picture : {PixelSize{0, 0}, PixelSize{640, 0}}) {
    const ViewTransform v = FittedView(kDesignArea, {picture, {15, 1}});
    EXPECT_FALSE(v.HasPicture());
    EXPECT_FALSE(v.PictureFromArea({100, 100}));
    EXPECT_FALSE(v.AreaFromPicture({1, 1}));
    EXPECT_FALSE(v.TwipsPerPicturePixel());
  }
  // A view too small for its border draws nothing.
  const ViewTransform tiny =
      FittedView({120, 2280, 15, 15}, {{640, 480}, {15, 1}});
  EXPECT_FALSE(tiny.HasPicture());
}

// The chain at a zoom: a picture pixel, the place on the screen it is drawn
// on, and the reading of a pointer there all agree, and the drawing map is
// the same chain in one piece.
TEST(ZoomedView, PicturePointerAndDrawingAgree) {
  const ViewTransform v =
      FittedView(kDesignArea, {{6000, 4377}, {15, 1}}, {}, {8, {2000, 1500}});
  ASSERT_EQ(v.zoom, (ZoomPan{8, {2000, 1500}}));
  const std::optional<AffineMap> draw = v.ViewFromPictureMap();
  ASSERT_TRUE(draw);
  for (const PicturePoint p :
       {PicturePoint{2000.5, 1500.5}, PicturePoint{2100.25, 1560.75}}) {
    const ViewPoint shown = v.ViewFromArea(*v.AreaFromPicture(p));
    const PlanePoint drawn = (*draw)({p.x, p.y});
    EXPECT_NEAR(shown.x, drawn.x, 1e-9);
    EXPECT_NEAR(shown.y, drawn.y, 1e-9);
    const PicturePoint back = *v.PictureFromArea(v.AreaFromView(shown));
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
  }
  // The area's top-left inside the border shows the shown part's corner.
  const PicturePoint corner =
      *v.PictureFromArea(v.AreaFromView({kPictureBorder, kPictureBorder}));
  EXPECT_NEAR(corner.x, 2000, 1e-9);
  EXPECT_NEAR(corner.y, 1500, 1e-9);
}

// 503 screen pixels show 6000 picture pixels at the fitted view, so one
// screen pixel is about 12 picture pixels; at 8 times that, 1.5.
TEST(ZoomedView, AScreenPixelReadsFinerByTheZoom) {
  for (const ZoomPan zoom : {ZoomPan{}, ZoomPan{8, {3000, 2000}}}) {
    const ViewTransform v =
        FittedView(kDesignArea, {{6000, 4377}, {15, 1}}, {}, zoom);
    const double step = v.PictureFromArea(v.AreaFromPointer({201, 100}))->x -
                        v.PictureFromArea(v.AreaFromPointer({200, 100}))->x;
    EXPECT_NEAR(step, 6000.0 / 503 / zoom.zoom, 1e-9);
  }
}

// The bars and the calibration keep the fitted view's twips: a zoom moves
// where a place is shown, not the twips it reads.
TEST(ZoomedView, AreaTwipsOfAPictureDoNotDependOnTheZoom) {
  const PicturePoint p{1234.5, 987.25};
  const ViewTransform fitted = FittedView(kDesignArea, {{6000, 4377}, {15, 1}});
  const ViewTransform zoomed =
      FittedView(kDesignArea, {{6000, 4377}, {15, 1}}, {}, {4, {1000, 800}});
  EXPECT_EQ(*fitted.AreaFromPicture(p), *zoomed.AreaFromPicture(p));
  EXPECT_NE(fitted.ViewFromArea(*fitted.AreaFromPicture(p)),
            zoomed.ViewFromArea(*zoomed.AreaFromPicture(p)));
}

TEST(ZoomedView, ABasisBeyondTheLimitsIsBroughtBack) {
  const ViewTransform v =
      FittedView(kDesignArea, {{503, 367}, {15, 1}}, {}, {1000, {-50, 9999}});
  EXPECT_DOUBLE_EQ(v.zoom.zoom, 16);
  EXPECT_DOUBLE_EQ(v.zoom.origin.x, 0);
  EXPECT_DOUBLE_EQ(v.zoom.origin.y, 367 - 367 / 16.0);
  // Zoom 1 with its part moved is just the fitted view.
  const ViewTransform fitted =
      FittedView(kDesignArea, {{503, 367}, {15, 1}}, {}, {0.5, {20, 20}});
  EXPECT_EQ(fitted, FittedView(kDesignArea, {{503, 367}, {15, 1}}));
}

// Straightened, a place on the picture file reads where the straightened
// picture shows it: both clicked points of the x axis line read one height,
// both of the y axis one column, zoomed or not.
TEST(StraightenedView, TheAxisLinesReadLevelAndUpright) {
  const AxisLines lines{{100, 500}, {900, 514}, {120, 80}, {106, 480}};
  const auto made = Straighten(lines, {1000, 600});
  ASSERT_TRUE(std::holds_alternative<Straightening>(made));
  const AffineMap straight = std::get<Straightening>(made).toStraight;
  for (const ZoomPan zoom : {ZoomPan{}, ZoomPan{4, {50, 300}}}) {
    const ViewTransform v =
        FittedView(kDesignArea, {{1000, 600}, {15, 1}}, straight, zoom);
    const auto area = [&v](PlanePoint p) {
      return *v.AreaFromPicture({p.x, p.y});
    };
    EXPECT_NEAR(area(lines.x1).y, area(lines.x2).y, 1e-9);
    EXPECT_NEAR(area(lines.y1).x, area(lines.y2).x, 1e-9);
    const PicturePoint back =
        *v.PictureFromArea(v.AreaFromView(v.ViewFromArea(area(lines.x2))));
    EXPECT_NEAR(back.x, lines.x2.x, 1e-9);
    EXPECT_NEAR(back.y, lines.x2.y, 1e-9);
  }
}

}  // namespace
}  // namespace mnx
