#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form1_state.h"
#include "app/panels.h"

namespace mnx {
namespace {

// Start-up state (bars 28 twips thick) with the two-click mode switched on.
class TwoClick : public testing::Test {
 protected:
  void SetUp() override {
    Form_Load(s);
    PicAchsen_Click(s);
    left = s.layout.imgBild.left;
    top = s.layout.imgBild.top;
  }

  Form1State s;
  double left = 0;
  double top = 0;
};

TEST_F(TwoClick, FirstClickPlacesYAxisAndXStart) {
  ASSERT_FLOAT_EQ(s.bars.yAchse.width, 28);
  const Rect xTick = s.bars.xTick;

  EXPECT_TRUE(TwoClickPicturePress(s, 600, 300));

  EXPECT_FLOAT_EQ(s.bars.yAchse.left, left + 614);
  EXPECT_FLOAT_EQ(s.bars.yTick.top, top + 300);
  EXPECT_FLOAT_EQ(s.bars.yTick.left, left + 600 - 90 + 14);
  EXPECT_FLOAT_EQ(s.bars.xAchse.left, left + 600);
  EXPECT_EQ(s.bars.xTick, xTick);
  const ReferencePositions r = ReferencePositionsOf(s.bars);
  EXPECT_DOUBLE_EQ(r.xs, left + 628);
  EXPECT_DOUBLE_EQ(r.ye, top + 314);

  EXPECT_EQ(s.modes.achsenDurchKlick, -1);
  EXPECT_EQ(s.modes.achsenKlick, 1);
  EXPECT_EQ(s.panels.imgKlickVisible, (std::array<bool, 2>{false, true}));
}

TEST_F(TwoClick, SecondClickPlacesXEndAndYStartAndEndsTheMode) {
  TwoClickPicturePress(s, 600, 300);
  const Rect yAchse = s.bars.yAchse;

  EXPECT_TRUE(TwoClickPicturePress(s, 900, 800));

  EXPECT_FLOAT_EQ(s.bars.xTick.left, left + 900);
  EXPECT_FLOAT_EQ(s.bars.xAchse.top, top + 800);
  EXPECT_FLOAT_EQ(s.bars.xTick.top, top + 800 - 105);
  EXPECT_EQ(s.bars.yAchse, yAchse);
  const ReferencePositions r = ReferencePositionsOf(s.bars);
  EXPECT_DOUBLE_EQ(r.xe, left + 914);
  EXPECT_DOUBLE_EQ(r.ys, top + 814);

  EXPECT_EQ(s.modes.achsenDurchKlick, 0);
  EXPECT_EQ(s.modes.achsenKlick, 0);
  EXPECT_FALSE(s.panels.picAchsenBorder);
  EXPECT_FALSE(s.layout.frmAchsenVisible);
  EXPECT_EQ(s.panels.imgKlickVisible, (std::array<bool, 2>{true, false}));
}

TEST_F(TwoClick, PressWithTheModeOffIsLeftToThePointList) {
  cmdAchsenClose_Click(s);
  const Bars bars = s.bars;

  EXPECT_FALSE(TwoClickPicturePress(s, 600, 300));

  EXPECT_EQ(s.modes.achsenKlick, 0);
  EXPECT_EQ(s.bars.yAchse, bars.yAchse);
  EXPECT_EQ(s.bars.xAchse, bars.xAchse);
}

TEST_F(TwoClick, BrokenOffDefinitionContinuesWithTheSecondClick) {
  TwoClickPicturePress(s, 600, 300);
  cmdAchsenClose_Click(s);
  EXPECT_EQ(s.modes.achsenDurchKlick, 0);
  EXPECT_EQ(s.panels.imgKlickVisible, (std::array<bool, 2>{false, true}));

  PicAchsen_Click(s);
  EXPECT_EQ(s.panels.imgKlickVisible, (std::array<bool, 2>{false, true}));
  const float yAchseLeft = s.bars.yAchse.left;
  TwoClickPicturePress(s, 900, 800);

  EXPECT_FLOAT_EQ(s.bars.xTick.left, left + 900);
  EXPECT_FLOAT_EQ(s.bars.yAchse.left, yAchseLeft);
  EXPECT_EQ(s.modes.achsenDurchKlick, 0);
}

TEST_F(TwoClick, CountAlternatesOverManyDefinitions) {
  for (int i = 0; i < 5; ++i) {
    TwoClickPicturePress(s, 600, 300);
    EXPECT_EQ(s.modes.achsenKlick, 1);
    TwoClickPicturePress(s, 900, 800);
    EXPECT_EQ(s.modes.achsenKlick, 0);
    PicAchsen_Click(s);
  }
}

// The two panels share a place: switching one always ends the other, but
// each button's border is set only by its own panel's switch.
enum class Step { PicAchsen, AchsenClose, PicHelp, HelpClose, Click };

struct PanelCase {
  std::string name;
  std::vector<Step> steps;
  bool twoClickOn;
  bool helpOn;
  bool picAchsenBorder;
  bool picHelpBorder;
};

class PanelInterplay : public testing::TestWithParam<PanelCase> {};

TEST_P(PanelInterplay, ShowsAtMostOnePanelAndKeepsForeignBorders) {
  const PanelCase& c = GetParam();
  Form1State s;
  Form_Load(s);
  for (Step step : c.steps) {
    switch (step) {
      case Step::PicAchsen:
        PicAchsen_Click(s);
        break;
      case Step::AchsenClose:
        cmdAchsenClose_Click(s);
        break;
      case Step::PicHelp:
        picHelp_Click(s);
        break;
      case Step::HelpClose:
        cmdHelpClose_Click(s);
        break;
      case Step::Click:
        TwoClickPicturePress(s, 600, 300);
        break;
    }
  }
  EXPECT_EQ(s.modes.achsenDurchKlick, c.twoClickOn ? -1 : 0);
  EXPECT_EQ(s.modes.helpModus, c.helpOn ? -1 : 0);
  EXPECT_EQ(s.layout.frmAchsenVisible, c.twoClickOn);
  EXPECT_EQ(s.layout.frameHelpVisible, c.helpOn);
  EXPECT_EQ(s.panels.picAchsenBorder, c.picAchsenBorder);
  EXPECT_EQ(s.panels.picHelpBorder, c.picHelpBorder);
}

using S = Step;
INSTANTIATE_TEST_SUITE_P(
    Panels, PanelInterplay,
    testing::Values(PanelCase{"NothingAtStart", {}, false, false, false, false},
                    PanelCase{"PicAchsenSwitchesModeOn",
                              {S::PicAchsen},
                              true,
                              false,
                              true,
                              false},
                    PanelCase{"PicAchsenTwiceSwitchesModeOff",
                              {S::PicAchsen, S::PicAchsen},
                              false,
                              false,
                              false,
                              false},
                    PanelCase{"CloseButtonEndsMode",
                              {S::PicAchsen, S::AchsenClose},
                              false,
                              false,
                              false,
                              false},
                    PanelCase{"TwoClicksEndMode",
                              {S::PicAchsen, S::Click, S::Click},
                              false,
                              false,
                              false,
                              false},
                    PanelCase{"HelpInModeEndsItButPicAchsenKeepsBorder",
                              {S::PicAchsen, S::PicHelp},
                              false,
                              true,
                              true,
                              true},
                    PanelCase{"PicAchsenAfterHelpSwitchesModeOnAgain",
                              {S::PicAchsen, S::PicHelp, S::PicAchsen},
                              true,
                              false,
                              true,
                              true},
                    PanelCase{"ModeOverHelpHidesHelpButPicHelpKeepsBorder",
                              {S::PicHelp, S::PicAchsen},
                              true,
                              false,
                              true,
                              true},
                    PanelCase{"PicHelpTwiceHidesHelp",
                              {S::PicHelp, S::PicHelp},
                              false,
                              false,
                              false,
                              false},
                    PanelCase{"HelpCloseButtonHidesHelp",
                              {S::PicHelp, S::HelpClose},
                              false,
                              false,
                              false,
                              false},
                    PanelCase{"HelpCloseWithoutHelpStillEndsMode",
                              {S::PicAchsen, S::HelpClose},
                              false,
                              false,
                              true,
                              false}),
    [](const testing::TestParamInfo<PanelCase>& info) {
      return info.param.name;
    });

}  // namespace
}  // namespace mnx
