/*
 * Checks the blinking of the axis bars. Started loads the main window with a chosen active object
 * and axis colour, then paints every bar colour 7. Step runs BlinkStep once, passing the axis
 * colour setting as a number. The tests trace the four colours tick by tick, the counter's wrap
 * from 999 to 0, the alternate colour for each axis colour, pointer mode and hidden bars.
 */
#include "axes/blink.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "app/form1_state.h"
#include "axes/key_table.h"

namespace mnx {
namespace {

// Colours in BarId order: x axis, x marker, y axis, y marker.
using Colours = std::array<int, 4>;

Form1State Started(ActiveObject active, const std::string& colour = "12") {
  Form1State s;
  Form_Load(s);
  s.settings.achsenfarbe = colour;
  s.verschiebeObjekt = active;
  // Seeding all four colours with 7, a value no expectation uses, shows that the first step
  // repaints every bar.
  s.bars.colour.fill(7);
  return s;
}

void Step(Form1State& s) {
  BlinkStep(s.bars, s.modes.blinkTakt, s.verschiebeObjekt,
            SettingNumber(s.settings.achsenfarbe));
}

TEST(Blink, ActiveXAxisAlternatesStartingWithItsOwnColour) {
  Form1State s = Started(ActiveObject::XAchse);

  Step(s);
  // In these traces an odd counter paints all bars the axis colour, and an even counter gives the
  // active pair the alternate colour.
  EXPECT_EQ(s.modes.blinkTakt, 1);
  EXPECT_EQ(s.bars.colour, (Colours{12, 12, 12, 12}));
  Step(s);
  EXPECT_EQ(s.bars.colour, (Colours{2, 2, 12, 12}));
  Step(s);
  EXPECT_EQ(s.bars.colour, (Colours{12, 12, 12, 12}));
}

TEST(Blink, ActiveYAxisBlinksAloneAndKeepsAlternatingAcrossTheWrap) {
  Form1State s = Started(ActiveObject::YAchse);
  // Starting at 998 puts the wrap on the second step: 999 shows the axis colour and 0 the
  // alternate, so the alternation carries across the wrap.
  s.modes.blinkTakt = 998;

  Step(s);
  EXPECT_EQ(s.modes.blinkTakt, 999);
  EXPECT_EQ(s.bars.colour, (Colours{12, 12, 12, 12}));
  Step(s);
  EXPECT_EQ(s.modes.blinkTakt, 0);
  EXPECT_EQ(s.bars.colour, (Colours{12, 12, 2, 2}));
  Step(s);
  EXPECT_EQ(s.modes.blinkTakt, 1);
  EXPECT_EQ(s.bars.colour, (Colours{12, 12, 12, 12}));
}

TEST(Blink, AlternateColourComesFromTheAxisColour) {
  for (auto [colour, alternate] : {std::pair{"12", 2}, std::pair{"10", 0},
                                   std::pair{"0", 5}, std::pair{"15", 5}}) {
    Form1State s = Started(ActiveObject::XAchse, colour);
    // A counter of 1 makes the single step land on an alternate tick, while the y pair keeps the
    // axis colour c.
    s.modes.blinkTakt = 1;
    Step(s);
    const int c = std::stoi(colour);
    EXPECT_EQ(s.bars.colour, (Colours{alternate, alternate, c, c})) << colour;
  }
}

TEST(Blink, NothingBlinksInPointerModeUntilF2) {
  Form1State s = Started(ActiveObject::Bild);
  for (int i = 0; i < 4; ++i) {
    Step(s);
    EXPECT_EQ(s.bars.colour, (Colours{12, 12, 12, 12})) << i;
  }
  // After four steps the counter is at 4, so once the x axis is active the fifth step shows the
  // axis colour and the sixth the alternate.
  mnuSwapAchse(s.verschiebeObjekt);
  Step(s);
  Step(s);
  EXPECT_EQ(s.bars.colour, (Colours{2, 2, 12, 12}));
}

TEST(AchsenVerstecken, HidesTheBarsOnlyForOne) {
  Bars bars;
  // Only the value 1 hides the bars; both 2 and 0 show them again.
  AchsenVerstecken(bars, 1);
  EXPECT_FALSE(bars.visible);
  AchsenVerstecken(bars, 2);
  EXPECT_TRUE(bars.visible);
  AchsenVerstecken(bars, 1);
  AchsenVerstecken(bars, 0);
  EXPECT_TRUE(bars.visible);
}

TEST(AchsenVerstecken, HiddenActiveBarKeepsBlinking) {
  Form1State s = Started(ActiveObject::XAchse);
  AchsenVerstecken(s.bars, 1);

  Step(s);
  Step(s);

  EXPECT_EQ(s.bars.colour, (Colours{2, 2, 12, 12}));
  EXPECT_FALSE(s.bars.visible);
}

}  // namespace
}  // namespace mnx
