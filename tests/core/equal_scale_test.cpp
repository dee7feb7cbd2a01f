/*
 * Checks the tools that give the x and y bars equal scale, and the reset of the bars, starting
 * from the placement Form_Load makes. mnuCropAxes_Click copies the y bar's length onto the x bar
 * when yAchse is active, and the x bar's length onto the y bar otherwise. The picture cases then
 * convert the spans to picture pixels through ReferencePositionsOf and FittedView.
 */
#include "app/equal_scale.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/settings_change.h"

namespace mnx {
namespace {

// The bars as the start-up placement leaves them with thickness 2.
class EqualScale : public testing::Test {
 protected:
  // ASSERT ends the test here if Form_Load places the bars differently, because every expected
  // number below is counted from these two lengths.
  void SetUp() override {
    Form_Load(s);
    ASSERT_EQ(s.bars.xAchse.width, 2160);
    ASSERT_EQ(s.bars.yAchse.height, 1560);
  }
  Form1State s;
};

// Without a picture a twip is a twip either way.
TEST_F(EqualScale, F3WithoutTheYAxisActiveGivesYTheXLength) {
  // Worked numbers: ys is 8160 + 14 = 8174, so the 2160-twip y bar ends at 8174 - 2160 = 6014,
  // which also becomes its top. XAchse and Bild must give the same result.
  for (ActiveObject active : {ActiveObject::XAchse, ActiveObject::Bild}) {
    Form1State t = s;
    t.verschiebeObjekt = active;
    mnuCropAxes_Click(t);

    // The bar stands on the x bar's centre line, where y starts.
    const ReferencePositions r = ReferencePositionsOf(t.bars);
    EXPECT_EQ(r.ys, 8160 + 14) << int(active);
    EXPECT_EQ(r.ye, 8174 - 2160) << int(active);
    EXPECT_EQ(t.bars.yAchse.top, r.ye) << int(active);
    EXPECT_EQ(t.bars.yAchse.height, 2160) << int(active);
    EXPECT_EQ(t.bars.xAchse, s.bars.xAchse) << int(active);
  }
}

// The x bar takes the y bar's 1560 twips. xs stays at 734, so xe becomes 734 + 1560 = 2294, and
// the y bar itself is left unchanged.
TEST_F(EqualScale, F3WithTheYAxisActiveGivesXTheYLength) {
  s.verschiebeObjekt = ActiveObject::YAchse;
  const Rect yBefore = s.bars.yAchse;
  mnuCropAxes_Click(s);

  EXPECT_EQ(s.bars.xAchse.width, yBefore.height);
  const ReferencePositions r = ReferencePositionsOf(s.bars);
  EXPECT_EQ(r.xs, 734);
  EXPECT_EQ(r.xe, r.xs + yBefore.height);
  EXPECT_EQ(s.bars.yAchse, yBefore);
}

// The spans between the reference positions in the picture's own pixels.
struct PictureSpans {
  double x = 0;
  double y = 0;
};
// The y span is ys - ye because ys lies below ye. Each twip span is divided by its own axis's
// scale. TwipsPerPicturePixel is dereferenced unchecked, so the state must hold a picture.
PictureSpans SpansOf(const Form1State& s) {
  const ReferencePositions r = ReferencePositionsOf(s.bars);
  const PictureScale scale = *FittedView(s).TwipsPerPicturePixel();
  return {(r.xe - r.xs) / scale.x, (r.ys - r.ye) / scale.y};
}

struct PictureCase {
  const char* name;
  PixelSize picture;
  bool stretched;
  bool drawnFlatter;  // the layout draws it off its proportions
};

class EqualInPicturePixels : public testing::TestWithParam<PictureCase> {};

// Both tools give the two spans as many picture pixels, whatever
// proportions the picture is drawn with; the active axis keeps its span.
TEST_P(EqualInPicturePixels, BothSpansCoverAsManyPicturePixels) {
  const PictureCase& c = GetParam();
  Form1State start;
  Form_Load(start);
  start.picture.bildBreitePixel = c.picture.width;
  start.picture.bildHöhePixel = c.picture.height;
  start.view.picture = c.picture;
  start.settings.bildStrecken = c.stretched;
  Form_Resize(start);
  const PictureScale scale = *FittedView(start).TwipsPerPicturePixel();
  // Checks that a case really is drawn off its proportions exactly when drawnFlatter says so,
  // taking a ratio more than 1 % away from 1 as off.
  EXPECT_EQ(std::fabs(scale.y / scale.x - 1) > 0.01, c.drawnFlatter);
  // Where the bars are once stretching is off, before the lengths change.
  Form1State unstretched = start;
  chkBildStretch_Click(unstretched, false);

  Form1State t = start;
  t.verschiebeObjekt = ActiveObject::XAchse;
  mnuCropAxes_Click(t);
  EXPECT_FALSE(t.settings.bildStrecken);
  // The y span must equal the x span in picture pixels. The active x bar must keep the span it has
  // in the unstretched layout, because the tool turns stretching off.
  EXPECT_NEAR(SpansOf(t).y, SpansOf(t).x, 1e-3);
  EXPECT_NEAR(SpansOf(t).x, SpansOf(unstretched).x, 1e-3);

  // t is reset to start so that the yAchse case does not build on the xAchse result.
  t = start;
  t.verschiebeObjekt = ActiveObject::YAchse;
  mnuCropAxes_Click(t);
  EXPECT_NEAR(SpansOf(t).x, SpansOf(t).y, 1e-3);
  EXPECT_NEAR(SpansOf(t).y, SpansOf(unstretched).y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, EqualInPicturePixels,
    testing::Values(
        PictureCase{"WideAtItsProportions", {800, 400}, false, false},
        PictureCase{"FourByThreeFlattenedByTheLayout", {800, 600}, false, true},
        PictureCase{"ThreeByFourFlattenedByTheLayout", {600, 800}, false, true},
        PictureCase{"FourByThreeStretched", {800, 600}, true, true},
        PictureCase{"ThreeByFourStretched", {600, 800}, true, true}),
    [](const testing::TestParamInfo<PictureCase>& info) {
      return info.param.name;
    });

TEST_F(EqualScale, EitherToolStopsStretchingThePicture) {
  s.picture.bildBreitePixel = 400;
  s.picture.bildHöhePixel = 100;
  Form1State unstretched = s;
  Form_Resize(unstretched);

  // The ASSERT_NE shows that stretching moves imgBild for a 400 by 100 picture. Matching the
  // unstretched layout afterwards therefore proves that each tool turned stretching off and laid
  // the picture out again.
  for (void (*tool)(Form1State&) : {&CropXGleichY, &CropYGleichX}) {
    Form1State t = s;
    t.settings.bildStrecken = true;
    Form_Resize(t);
    ASSERT_NE(t.layout.imgBild, unstretched.layout.imgBild);

    tool(t);
    EXPECT_FALSE(t.settings.bildStrecken);
    EXPECT_EQ(t.layout.imgBild, unstretched.layout.imgBild);
  }
}

TEST_F(EqualScale, StandardPositionsRestoreCornersAndKeepSizes) {
  // The cast expects BarId values 0 to 3 to follow the order of expectedCorners.
  for (int i = 0; i < 4; ++i) {
    Rect& bar = s.bars[static_cast<BarId>(i)];
    bar.left += 500;
    bar.top -= 300;
    bar.width += 7;
    bar.height += 3;
  }
  const Bars dragged = s.bars;

  cmdAchsenHerstelen_Click(s);
  // Only left and top are given here. Sizes are compared with the dragged bars instead, because
  // the reset restores corners but keeps sizes.
  const Rect expectedCorners[] = {
      {734, 8160}, {2880, 8160 - 105}, {720, 6600 + 14}, {630, 6600}};
  for (int i = 0; i < 4; ++i) {
    const BarId id = static_cast<BarId>(i);
    EXPECT_EQ(s.bars[id].left, expectedCorners[i].left) << i;
    EXPECT_EQ(s.bars[id].top, expectedCorners[i].top) << i;
    EXPECT_EQ(s.bars[id].width, dragged[id].width) << i;
    EXPECT_EQ(s.bars[id].height, dragged[id].height) << i;
  }
}

}  // namespace
}  // namespace mnx
