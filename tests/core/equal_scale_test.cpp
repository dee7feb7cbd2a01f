#include "app/equal_scale.h"

#include <gtest/gtest.h>

namespace mnx {
namespace {

// The bars as the start-up placement leaves them with thickness 2.
class EqualScale : public testing::Test {
 protected:
  void SetUp() override {
    Form_Load(s);
    ASSERT_EQ(s.bars.xAchse.width, 2160);
    ASSERT_EQ(s.bars.yAchse.height, 1560);
  }
  Form1State s;
};

TEST_F(EqualScale, F3WithoutTheYAxisActiveGivesYTheXLength) {
  for (ActiveObject active : {ActiveObject::XAchse, ActiveObject::Bild}) {
    Form1State t = s;
    t.verschiebeObjekt = active;
    mnuCropAxes_Click(t);

    // The bar stands on the x bar and reaches down to its centre line.
    EXPECT_EQ(t.bars.yAchse.top, 6000) << int(active);
    EXPECT_EQ(t.bars.yAchse.height, 2160 + 14) << int(active);
    const ReferencePositions r = ReferencePositionsOf(t.bars);
    EXPECT_EQ(r.ye, 6000) << int(active);
    EXPECT_EQ(r.ys, 8160 + 14) << int(active);
    EXPECT_EQ(t.bars.xAchse, s.bars.xAchse) << int(active);
  }
}

TEST_F(EqualScale, F3WithTheYAxisActiveGivesXTheYLength) {
  s.verschiebeObjekt = ActiveObject::YAchse;
  const Rect yBefore = s.bars.yAchse;
  mnuCropAxes_Click(s);

  EXPECT_EQ(s.bars.xAchse.width, yBefore.height);
  const ReferencePositions r = ReferencePositionsOf(s.bars);
  EXPECT_EQ(r.xe, r.xs + yBefore.height);
  EXPECT_EQ(s.bars.yAchse, yBefore);
}

TEST_F(EqualScale, EitherToolStopsStretchingThePicture) {
  s.picture.bildBreitePixel = 400;
  s.picture.bildHöhePixel = 100;
  Form1State unstretched = s;
  Form_Resize(unstretched);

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
  for (int i = 0; i < 4; ++i) {
    Rect& bar = s.bars[static_cast<BarId>(i)];
    bar.left += 500;
    bar.top -= 300;
    bar.width += 7;
    bar.height += 3;
  }
  const Bars dragged = s.bars;

  cmdAchsenHerstelen_Click(s);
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
