/*
 * Checks the main window layout. Form_Resize turns a window size and picture facts from a
 * LayoutInput into control rectangles in MainLayout. It fits the picture into its area unless the
 * picture is stretched, keeps a minimum area for extreme proportions, and shows the help or axes
 * panel according to its flag. The last test uses the Form1State overloads, where
 * LayOutKeepingBarsOnThePicture must keep the reference bars on the same picture pixels as the
 * window is resized.
 */
#include "app/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/form1_state.h"

namespace mnx {
namespace {

// Only the window size is set; every other LayoutInput field keeps its default.
LayoutInput Window(double width, double height) {
  LayoutInput in;
  in.windowWidth = width;
  in.windowHeight = height;
  return in;
}

TEST(Layout, FirstLayoutKeepsThePictureWidth) {
  MainLayout l;
  Form_Resize(l, Window(12690, 9150));
  // frame2.left is the width less 2442, so 12690 - 2442 = 10248; frame2.height is 9150 - 120 - 800
  // = 8230.
  EXPECT_EQ(l.frame2.left, 10248);
  EXPECT_EQ(l.frame2.height, 8230);
  EXPECT_EQ(l.txtErg.height, 6698);
  EXPECT_EQ(l.txtAvg.top, 7398);
  EXPECT_EQ(l.frame1.width, 9998);
  EXPECT_EQ(l.lblpfad.width, 9698);
  // Without picture pixels, the picture rectangle keeps its starting place and size.
  EXPECT_EQ(l.imgBild, (Rect{120, 2280, 7575, 5878}));
  EXPECT_EQ(l.frmAchsen, (Rect{10248, 120, 2295, 8230}));
  EXPECT_EQ(l.frameHelp, (Rect{10248, 120, 2295, 8230}));
  EXPECT_FALSE(l.frmAchsenVisible);
  EXPECT_FALSE(l.frameHelpVisible);
}

TEST(Layout, NarrowWindowKeepsSizesThatWouldBeNegative) {
  MainLayout l;
  Form_Resize(l, Window(2000, 500));
  EXPECT_EQ(l.frame2.left, -442);    // a place may be negative
  EXPECT_EQ(l.frame2.height, 8892);  // 500 - 120 - 800 < 0
  // Sizes that would come out negative keep the values already in the fresh MainLayout, as frame1,
  // lblpfad and imgBild show.
  EXPECT_EQ(l.frame1.width, 7572);
  EXPECT_EQ(l.lblpfad.width, 7272);
  EXPECT_EQ(l.imgBild.width, 7575);
}

TEST(Layout, TallPictureIsBoundedByTheListColumn) {
  MainLayout l;
  LayoutInput in = Window(30000, 9150);
  in.bildBreitePixel = 100;
  in.bildHöhePixel = 1000;
  Form_Resize(l, in);
  // The height is capped at the list column's bound of 5878, and the width follows from the
  // picture's shape.
  EXPECT_EQ(l.imgBild.height, 5878);
  EXPECT_FLOAT_EQ(l.imgBild.width, 617.8f);
}

TEST(Layout, WidePictureTakesTheFrameWidth) {
  MainLayout l;
  LayoutInput in = Window(12690, 9150);
  in.bildBreitePixel = 800;
  in.bildHöhePixel = 100;
  Form_Resize(l, in);
  // A wide picture takes frame1's width, 9998, and its height follows the ratio: 9998 * 100 / 800
  // = 1249.75.
  EXPECT_EQ(l.imgBild.width, 9998);
  EXPECT_FLOAT_EQ(l.imgBild.height, 1249.75f);
}

TEST(Layout, PictureOfExtremeProportionsKeepsAnAreaToWorkIn) {
  struct Case {
    int width, height;
    bool stretched;
    double windowWidth, windowHeight;
  };
  for (const Case c : {Case{100000, 1, false, 12690, 9150},
                       Case{1, 100000, false, 12690, 9150},
                       Case{800, 600, true, 4000, 3500}}) {
    MainLayout l;
    LayoutInput in = Window(c.windowWidth, c.windowHeight);
    in.bildBreitePixel = c.width;
    in.bildHöhePixel = c.height;
    in.bildStrecken = c.stretched;
    Form_Resize(l, in);
    // Whatever the proportion or stretching, the smaller side is exactly kMinPictureArea.
    EXPECT_EQ(std::min(l.imgBild.width, l.imgBild.height), kMinPictureArea)
        << c.width << " x " << c.height;
  }
}

TEST(Layout, StretchedPictureFillsTheArea) {
  MainLayout l;
  LayoutInput in = Window(12690, 9150);
  in.bildBreitePixel = 800;
  in.bildHöhePixel = 600;
  in.bildStrecken = true;
  Form_Resize(l, in);
  // Stretched, width and height no longer keep the picture's 800 to 600 ratio.
  EXPECT_EQ(l.imgBild.height, 5870);
  EXPECT_EQ(l.imgBild.width, 10018);
}

TEST(Layout, PanelsFollowTheirFlags) {
  MainLayout l;
  LayoutInput in = Window(12690, 9150);
  in.helpModus = true;
  Form_Resize(l, in);
  EXPECT_TRUE(l.frameHelpVisible);
  EXPECT_FALSE(l.frmAchsenVisible);
  in.helpModus = false;
  in.achsenDurchKlick = true;
  Form_Resize(l, in);
  EXPECT_FALSE(l.frameHelpVisible);
  EXPECT_TRUE(l.frmAchsenVisible);
}

// The four reference lines in the picture's own pixels, as the window draws
// the picture at its present layout.
std::array<double, 4> ReferencesInPicturePixels(const Form1State& s) {
  // Converts each bar's form position into the picture area by subtracting imgBild's left and top,
  // then into picture pixels through the fitted view.
  const ReferencePositions r = ReferencePositionsOf(s.bars);
  const ViewTransform v = FittedView(s);
  const Rect& img = s.layout.imgBild;
  const auto at = [&](double x, double y) {
    return *v.PictureFromArea({x - img.left, y - img.top});
  };
  // The order is x of xs, x of xe, y of ys, then y of ye.
  return {at(r.xs, r.ys).x, at(r.xe, r.ys).x, at(r.xs, r.ys).y,
          at(r.xs, r.ye).y};
}

TEST(Layout, BarsKeepTheirPicturePixelsThroughResizes) {
  Form1State s;
  s.window.outer = {0, 0, 12690, 9150};
  s.picture.bildBreitePixel = 6000;
  s.picture.bildHöhePixel = 4000;
  s.view = {{6000, 4000}, {15, 1}};
  Form_Resize(s);
  Form_Load(s);
  const auto start = ReferencesInPicturePixels(s);
  // Odd sizes, whose picture areas end between screen pixels, there and
  // back: a bar that followed the area rather than the picture drawn in it
  // would walk by up to half a screen pixel (three picture pixels here)
  // per resize.
  for (const auto& [w, h] : {std::pair{13007.0, 9411.0},
                             {20013.0, 14999.0},
                             {12841.0, 9022.0},
                             {17777.0, 10001.0},
                             {12690.0, 9150.0}}) {
    // The last size returns to the first, so an error that builds up over several resizes would
    // show there too.
    s.window.outer.width = float(w);
    s.window.outer.height = float(h);
    LayOutKeepingBarsOnThePicture(s);
    const auto now = ReferencesInPicturePixels(s);
    for (std::size_t i = 0; i < now.size(); ++i) {
      // A bar's place is a whole twip, a fraction of a picture pixel here.
      EXPECT_NEAR(now[i], start[i], 0.5) << "line " << i << " at " << w;
    }
  }
}

}  // namespace
}  // namespace mnx
