#include "app/layout.h"

#include <gtest/gtest.h>

namespace mnx {
namespace {

LayoutInput Window(double width, double height) {
  LayoutInput in;
  in.windowWidth = width;
  in.windowHeight = height;
  return in;
}

TEST(Layout, FirstLayoutKeepsThePictureWidth) {
  MainLayout l;
  Form_Resize(l, Window(12690, 9150));
  EXPECT_EQ(l.frame2.left, 10248);
  EXPECT_EQ(l.frame2.height, 8230);
  EXPECT_EQ(l.txtErg.height, 6698);
  EXPECT_EQ(l.txtAvg.top, 7398);
  EXPECT_EQ(l.frame1.width, 9998);
  EXPECT_EQ(l.lblpfad.width, 9698);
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
  EXPECT_EQ(l.imgBild.height, 5878);
  EXPECT_FLOAT_EQ(l.imgBild.width, 617.8f);
}

TEST(Layout, WidePictureTakesTheFrameWidth) {
  MainLayout l;
  LayoutInput in = Window(12690, 9150);
  in.bildBreitePixel = 800;
  in.bildHöhePixel = 100;
  Form_Resize(l, in);
  EXPECT_EQ(l.imgBild.width, 9998);
  EXPECT_FLOAT_EQ(l.imgBild.height, 1249.75f);
}

TEST(Layout, StretchedPictureFillsTheArea) {
  MainLayout l;
  LayoutInput in = Window(12690, 9150);
  in.bildBreitePixel = 800;
  in.bildHöhePixel = 600;
  in.bildStrecken = true;
  Form_Resize(l, in);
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

}  // namespace
}  // namespace mnx
