/*
 * Checks the two-click axis definition through the form state. After PicAchsen_Click, the first
 * press places the y axis bar and y tick so x start and y end lie on the click. The second press
 * places the x tick and x axis bar for x end and y start, and ends the mode. One test sweeps
 * screen scales and bar thicknesses to check that the clicked places read the typed values and
 * that the bars cover them. Others cover a definition broken off halfway, repeated definitions,
 * and how the axis and help panels exclude each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/form1_input.h"
#include "app/form1_state.h"
#include "app/panels.h"
#include "app/picture_press.h"
#include "measure/axis_scale.h"
#include "view/bar_pixels.h"

namespace mnx {
namespace {

// Start-up state (bars 28 twips thick) with the two-click mode switched on.
class TwoClick : public testing::Test {
 protected:
  void SetUp() override {
    Form_Load(s);
    PicAchsen_Click(s);
    // Clicks are in picture-area coordinates, but bars sit in window coordinates, so expected
    // places add this offset.
    left = s.layout.imgBild.left;
    top = s.layout.imgBild.top;
  }

  Form1State s;
  double left = 0;
  double top = 0;
};

TEST_F(TwoClick, FirstClickLaysXStartAndYEndOnTheClick) {
  ASSERT_FLOAT_EQ(s.bars.yAchse.width, 28);
  const Rect xTick = s.bars.xTick;

  TwoClickPress(s, 600, 300);

  // A 28-twip bar's middle lies on the click at 600 - 14; the y tick's left edge lies 90 to the
  // left.
  EXPECT_FLOAT_EQ(s.bars.yAchse.left, left + 600 - 14);
  EXPECT_FLOAT_EQ(s.bars.yTick.top, top + 300 - 14);
  EXPECT_FLOAT_EQ(s.bars.yTick.left, left + 600 - 90);
  EXPECT_FLOAT_EQ(s.bars.xAchse.left, left + 600);
  // The first click leaves the x tick where it was.
  EXPECT_EQ(s.bars.xTick, xTick);
  const ReferencePositions r = ReferencePositionsOf(s.bars);
  EXPECT_DOUBLE_EQ(r.xs, left + 600);
  EXPECT_DOUBLE_EQ(r.ye, top + 300);

  // -1 marks the mode as on; the click picture for the second click is now shown.
  EXPECT_EQ(s.modes.achsenDurchKlick, -1);
  EXPECT_EQ(s.modes.achsenKlick, 1);
  EXPECT_EQ(s.panels.imgKlickVisible, (std::array<bool, 2>{false, true}));
}

TEST_F(TwoClick, SecondClickLaysXEndAndYStartOnTheClickAndEndsTheMode) {
  TwoClickPress(s, 600, 300);
  const Rect yAchse = s.bars.yAchse;

  TwoClickPress(s, 900, 800);

  EXPECT_FLOAT_EQ(s.bars.xTick.left, left + 900 - 14);
  EXPECT_FLOAT_EQ(s.bars.xAchse.top, top + 800 - 14);
  // The x tick's top lies 105 above the click.
  EXPECT_FLOAT_EQ(s.bars.xTick.top, top + 800 - 105);
  EXPECT_EQ(s.bars.yAchse, yAchse);
  const ReferencePositions r = ReferencePositionsOf(s.bars);
  EXPECT_DOUBLE_EQ(r.xe, left + 900);
  EXPECT_DOUBLE_EQ(r.ys, top + 800);

  // The second click ends the mode, hides the panel and the button border, and shows the first
  // click picture again.
  EXPECT_EQ(s.modes.achsenDurchKlick, 0);
  EXPECT_EQ(s.modes.achsenKlick, 0);
  EXPECT_FALSE(s.panels.picAchsenBorder);
  EXPECT_FALSE(s.layout.frmAchsenVisible);
  EXPECT_EQ(s.panels.imgKlickVisible, (std::array<bool, 2>{true, false}));
}

// The bar's drawn thickness covers the place clicked, the middle of the
// device pixel under the pointer, and its own middle lies within half a
// pixel of it.
void ExpectDrawnOver(const Form1State& s, BarId id, const ViewPoint& clicked) {
  const ViewTransform view = FittedView(s);
  const PixelRect r = BarPixels(id, s.bars[id], s.layout.imgBild, view);
  // The x axis bar and y tick are measured down the screen, the other two across it.
  const bool across = id == BarId::XAchse || id == BarId::YTick;
  const int start = across ? r.top : r.left;
  const int length = across ? r.height : r.width;
  const double place =
      (across ? clicked.y : clicked.x) + 0.5 / view.screen.deviceRatio;
  EXPECT_LE(start, place) << int(id);
  EXPECT_GE(start + length, place) << int(id);
  EXPECT_LE(std::fabs(start + length / 2.0 - place), 0.5) << int(id);
}

// Every thickness on every screen: after the definition the clicked places
// read the values typed for them, to a twentieth of a device pixel, and the
// bars are drawn over the pixels clicked.
TEST(TwoClickExactness, ClickedPixelsReadTheTypedValues) {
  // Three twip sizes at three device ratios, each with bar thicknesses 1 to 15.
  const ScreenScale screens[] = {{15, 1},  {15, 1.5},  {15, 2},
                                 {10, 1},  {10, 1.5},  {10, 2},
                                 {7.5, 1}, {7.5, 1.5}, {7.5, 2}};
  for (const ScreenScale& screen : screens) {
    for (int thickness = 1; thickness <= 15; ++thickness) {
      SCOPED_TRACE(testing::Message()
                   << screen.twipsPerPixel << " twips, x" << screen.deviceRatio
                   << ", thickness " << thickness);
      Form1State s;
      s.view.screen = screen;
      Form_Load(s);
      SetBarThickness(s.bars, thickness);
      chkLogY_Click(s.calibration, true);  // y from 10^0 up to 10^3
      s.calibration.endeY = "3";
      const ViewTransform view = FittedView(s);
      const double r = screen.deviceRatio;
      // The pointer over device pixels (61, 37) and (541, 333).
      const ViewPoint first{61 / r, 37 / r};
      const ViewPoint second{541 / r, 333 / r};
      PicAchsen_Click(s);
      // Right presses make the definition; each leaves focus as it was, and two of them end the
      // mode.
      for (const ViewPoint& p : {first, second}) {
        const AreaPoint a = view.AreaFromPointer(p);
        EXPECT_EQ(
            imgBild_MouseDown(
                s, {MouseButton::Right, float(a.x), float(a.y), std::nullopt},
                '.'),
            FocusTarget::Unchanged);
      }
      EXPECT_EQ(s.modes.achsenDurchKlick, 0);

      const struct {
        ViewPoint at;
        double x, yExponent;
        const char* text;
      } readings[] = {{first, 0, 3, "0.00\t1.00E+03"},
                      {second, 100, 0, "100.00\t1.00E+00"}};
      for (const auto& reading : readings) {
        const AreaPoint a = view.AreaFromPointer(reading.at);
        imgBild_MouseMove(s, float(a.x), float(a.y), '.');
        EXPECT_EQ(s.lblCoords, reading.text);
        const ConversionScales scales = ScalesOf(s.calibration, s.bars);
        const float windowX = s.layout.imgBild.left + float(a.x);
        const float windowY = s.layout.imgBild.top + float(a.y);
        // A twentieth of a device pixel, in twips and in value terms.
        const double twentieth = 0.05 * screen.twipsPerPixel / r;
        EXPECT_NEAR(scales.x.ValueAt(windowX), reading.x,
                    twentieth * std::fabs(scales.x.factor));
        EXPECT_NEAR(std::log10(scales.y.ValueAt(windowY)), reading.yExponent,
                    twentieth * std::fabs(scales.y.factor));
      }
      ExpectDrawnOver(s, BarId::YAchse, first);
      ExpectDrawnOver(s, BarId::YTick, first);
      ExpectDrawnOver(s, BarId::XTick, second);
      ExpectDrawnOver(s, BarId::XAchse, second);
    }
  }
}

TEST_F(TwoClick, BrokenOffDefinitionContinuesWithTheSecondClick) {
  TwoClickPress(s, 600, 300);
  // Closing after the first click keeps the second click picture on screen.
  cmdAchsenClose_Click(s);
  EXPECT_EQ(s.modes.achsenDurchKlick, 0);
  EXPECT_EQ(s.panels.imgKlickVisible, (std::array<bool, 2>{false, true}));

  PicAchsen_Click(s);
  EXPECT_EQ(s.panels.imgKlickVisible, (std::array<bool, 2>{false, true}));
  const float yAchseLeft = s.bars.yAchse.left;
  // So reopening goes on with the second click: it places the x tick and leaves the y axis bar
  // where it was.
  TwoClickPress(s, 900, 800);

  EXPECT_FLOAT_EQ(s.bars.xTick.left, left + 900 - 14);
  EXPECT_FLOAT_EQ(s.bars.yAchse.left, yAchseLeft);
  EXPECT_EQ(s.modes.achsenDurchKlick, 0);
}

TEST_F(TwoClick, CountAlternatesOverManyDefinitions) {
  // achsenKlick goes to 1 and back to 0 in each definition, with the mode switched on again every
  // round.
  for (int i = 0; i < 5; ++i) {
    TwoClickPress(s, 600, 300);
    EXPECT_EQ(s.modes.achsenKlick, 1);
    TwoClickPress(s, 900, 800);
    EXPECT_EQ(s.modes.achsenKlick, 0);
    PicAchsen_Click(s);
  }
}

// The two panels share a place: switching one always ends the other, but
// each button's border is set only by its own panel's switch.
enum class Step { PicAchsen, AchsenClose, PicHelp, HelpClose, Click };

// The expected end state: whether each mode is on, and whether each button shows its border.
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
  // Every case starts from a fresh load and runs its steps in order.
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
        // A left press counts as a definition click only while the two-click mode is on.
        imgBild_MouseDown(s, {MouseButton::Left, 600, 300, std::nullopt}, '.');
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
// HelpCloseWithoutHelpStillEndsMode: the help close button ends the two-click mode and hides its
// panel, yet the axis button keeps its border.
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
