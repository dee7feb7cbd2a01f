/*
 * Tests how the appearance settings change. SettingBoxChanged reads a box's text as a number in
 * the given decimal separator, rounds it down and stores it back as a whole number, or a fallback
 * when it is no number or out of range. Thickness then goes to the thin side of all four bars, and
 * colour goes to all four bar colours. The click handlers store index-derived values the same way,
 * and Aktualisieren derives the swatches and thickness samples. cmdStandard_Click resets all but
 * the thickness, and chkBildStretch_Click lays the window out only when its value changes.
 */
#include "app/settings_change.h"

#include <gtest/gtest.h>

#include <string>

#include "axes/palette.h"

namespace mnx {
namespace {

struct ValidationCase {
  const char* name;
  SettingBox box;
  std::string text;
  char decimalSeparator;
  std::string expected;
};

// Reads back the text a box writes to, so one table can check all four boxes.
std::string TextOf(const AppearanceSettings& a, SettingBox box) {
  switch (box) {
    case SettingBox::Achsendicke:
      return a.achsendicke;
    case SettingBox::Achsenfarbe:
      return a.achsenfarbe;
    case SettingBox::MausCursorBild:
      return a.mausCursorBild;
    case SettingBox::MausCursorAchsen:
      return a.mausCursorAchsen;
  }
  return {};
}

class SettingValidation : public testing::TestWithParam<ValidationCase> {};

TEST_P(SettingValidation, EndsWithWholeNumberInRange) {
  const ValidationCase& c = GetParam();
  Form1State s;
  SettingBoxChanged(s, c.box, c.text, c.decimalSeparator);
  EXPECT_EQ(TextOf(s.settings, c.box), c.expected);
}

constexpr SettingBox kDicke = SettingBox::Achsendicke;
constexpr SettingBox kFarbe = SettingBox::Achsenfarbe;
constexpr SettingBox kBild = SettingBox::MausCursorBild;
constexpr SettingBox kAchsen = SettingBox::MausCursorAchsen;

INSTANTIATE_TEST_SUITE_P(
    Table, SettingValidation,
    testing::Values(
        ValidationCase{"ThicknessZeroBelowRange", kDicke, "0", '.', "3"},
        ValidationCase{"ThicknessSixteenAboveRange", kDicke, "16", '.', "3"},
        ValidationCase{"ThicknessUpperBoundKept", kDicke, "15", '.', "15"},
        ValidationCase{"ColourZeroIsInRange", kFarbe, "0", '.', "0"},
        ValidationCase{"ColourSixteenAboveRange", kFarbe, "16", '.', "5"},
        ValidationCase{"ColourEmptyIsNoNumber", kFarbe, "", '.', "5"},
        ValidationCase{"ColourLoneMinusIsNoNumber", kFarbe, "-", '.', "5"},
        ValidationCase{"ColourNegativeBelowRange", kFarbe, "-3", '.', "5"},
        ValidationCase{"ColourNineKept", kFarbe, "9", '.', "9"},
        ValidationCase{"ColourTrailingLettersAreNoNumber", kFarbe, "12abc", '.',
                       "5"},
        ValidationCase{"ColourNaNIsNoNumber", kFarbe, "NaN", '.', "5"},
        ValidationCase{"ColourFractionRoundsDownNotToNearest", kFarbe, "0.9",
                       '.', "0"},
        ValidationCase{"ColourNegativeHalfRoundsDownToMinusOne", kFarbe, "-0.5",
                       '.', "5"},
        ValidationCase{"ThicknessPointFractionWithPoint", kDicke, "2.7", '.',
                       "2"},
        ValidationCase{"ThicknessCommaFractionWithComma", kDicke, "2,7", ',',
                       "2"},
        ValidationCase{"ThicknessPointIsNoDecimalWithComma", kDicke, "2.7", ',',
                       "3"},
        ValidationCase{"PictureBlanksAroundAllowed", kBild, " 4 ", '.', "4"},
        ValidationCase{"PictureZeroFallsBackToFive", kBild, "0", '.', "5"},
        ValidationCase{"BarsPointerExponentRead", kAchsen, "1e1", '.', "10"},
        ValidationCase{"BarsPointerLettersAreNoNumber", kAchsen, "abc", '.',
                       "5"},
        ValidationCase{"ThicknessHugeExponentOutOfRange", kDicke, "1e999", '.',
                       "3"},
        ValidationCase{"ThicknessTenThousandDigits", kDicke,
                       std::string(10000, '9'), '.', "3"},
        ValidationCase{"ThicknessTenThousandLetters", kDicke,
                       std::string(10000, 'x'), ',', "3"}),
    [](const testing::TestParamInfo<ValidationCase>& info) {
      return std::string(info.param.name);
    });

// The thickness lands on the thin side of each bar: the height for xAchse and yTick, the width for
// yAchse and xTick.
void ExpectThinSides(const Bars& bars, float thin) {
  EXPECT_EQ(bars.xAchse.height, thin);
  EXPECT_EQ(bars.yAchse.width, thin);
  EXPECT_EQ(bars.xTick.width, thin);
  EXPECT_EQ(bars.yTick.height, thin);
}

TEST(SettingChange, ThicknessOutOfRangeAppliesFallbackToAllBars) {
  Form1State s;
  SettingBoxChanged(s, SettingBox::Achsendicke, "0", '.');
  EXPECT_EQ(s.settings.achsendicke, "3");
  // Each thickness step is 14: the fallback 3 gives 42, while 2 and 4 in later tests give 28 and
  // 56.
  ExpectThinSides(s.bars, 42);
}

TEST(SettingChange, ColourGoesToAllFourBars) {
  Form1State s;
  SettingBoxChanged(s, SettingBox::Achsenfarbe, "", '.');
  EXPECT_EQ(s.settings.achsenfarbe, "5");
  EXPECT_EQ(s.bars.colour, (std::array<int, 4>{5, 5, 5, 5}));
}

// The stored thickness starts as "2", so the same text changes nothing. "02" differs as text, so
// it is applied and stored as "2".
TEST(SettingChange, EqualTextRunsNothingButAnotherSpellingDoes) {
  Form1State s;
  s.bars.xAchse.height = 100;
  SettingBoxChanged(s, SettingBox::Achsendicke, "2", '.');
  EXPECT_EQ(s.bars.xAchse.height, 100);

  SettingBoxChanged(s, SettingBox::Achsendicke, "02", '.');
  EXPECT_EQ(s.settings.achsendicke, "2");
  ExpectThinSides(s.bars, 28);
}

TEST(SettingChange, PointerBoxesLeaveTheBarsAlone) {
  Form1State s;
  const Bars before = s.bars;
  SettingBoxChanged(s, SettingBox::MausCursorBild, "7", '.');
  SettingBoxChanged(s, SettingBox::MausCursorAchsen, "99", '.');
  EXPECT_EQ(s.settings.mausCursorBild, "7");
  // 99 is out of range for the bar pointer box and falls back to 5; neither pointer box touches
  // the bars.
  EXPECT_EQ(s.settings.mausCursorAchsen, "5");
  EXPECT_EQ(s.bars.xAchse, before.xAchse);
  EXPECT_EQ(s.bars.colour, before.colour);
}

TEST(SettingSamples, ColourNineShowsLightBlueWithLightYellowHighlight) {
  Form1State s;
  SettingBoxChanged(s, SettingBox::Achsenfarbe, "9", '.');
  EXPECT_EQ(s.bars.colour, (std::array<int, 4>{9, 9, 9, 9}));

  // Only the sample for the current thickness 2, at index 1, takes AlternateColour(9) = 14. The
  // others show the colour itself, and widths rise by 14 per step.
  const SettingsSamples samples = Aktualisieren(s.settings);
  ASSERT_EQ(samples.hervorgehoben, 1);  // thickness 2
  const std::array<ThicknessSample, 5> expected{
      {{14, 9}, {28, 14}, {42, 9}, {56, 9}, {70, 9}}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(samples.dicke[i].width, expected[i].width) << i;
    EXPECT_EQ(samples.dicke[i].colour, expected[i].colour) << i;
  }
  EXPECT_EQ(PalettenFarbe(9), (Rgb{0, 0, 255}));
  EXPECT_EQ(PalettenFarbe(14), (Rgb{255, 255, 0}));
}

TEST(SettingSamples, SwatchesShowThePaletteInOrder) {
  const SettingsSamples samples = Aktualisieren(AppearanceSettings{});
  EXPECT_EQ(samples.farben, (std::array<int, 16>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                                 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(PalettenFarbe(7), (Rgb{192, 192, 192}));
  EXPECT_EQ(PalettenFarbe(8), (Rgb{128, 128, 128}));
}

TEST(SettingSamples, ThicknessAboveFiveHighlightsNothing) {
  AppearanceSettings settings;
  settings.achsendicke = "7";
  const SettingsSamples samples = Aktualisieren(settings);
  // Thickness 7 has no sample among the five, so every sample shows the same colour, 12 here.
  EXPECT_FALSE(samples.hervorgehoben.has_value());
  for (const ThicknessSample& sample : samples.dicke) {
    EXPECT_EQ(sample.colour, 12);
  }
}

TEST(SettingSamples, AlternateColourUsesModulusFifteen) {
  // The function computes (colour + 5) mod 15: 12 gives 2, 10 gives 0, 0 gives 5, and 15 gives 5
  // like 0.
  EXPECT_EQ(AlternateColour(12), 2);
  EXPECT_EQ(AlternateColour(10), 0);
  EXPECT_EQ(AlternateColour(0), 5);
  EXPECT_EQ(AlternateColour(15), 5);
}

TEST(SettingClicks, EachControlWritesItsNumber) {
  Form1State s;
  // Thickness and pointer clicks pass a zero-based index that is stored plus one, so 2 gives "3",
  // 9 gives "10" and 0 gives "1". A colour click's index is the colour itself, and thickness 3 is
  // highlighted at index 2.
  lblDummyFarben_Click(s, 3);
  EXPECT_EQ(s.settings.achsenfarbe, "3");
  EXPECT_EQ(s.bars.colour[0], 3);

  lblAchsenDicke_Click(s, 2);
  EXPECT_EQ(s.settings.achsendicke, "3");
  EXPECT_EQ(Aktualisieren(s.settings).hervorgehoben, 2);

  picCursors_Click(s, 9);
  EXPECT_EQ(s.settings.mausCursorBild, "10");
  picCursorsAchsen_Click(s, 0);
  EXPECT_EQ(s.settings.mausCursorAchsen, "1");
}

TEST(SettingClicks, IndexOutsideTheRangeFallsBack) {
  Form1State s;
  // The largest int and -1 are out of range and give the fallbacks 3 and 5.
  lblAchsenDicke_Click(s, 2147483647);
  EXPECT_EQ(s.settings.achsendicke, "3");
  lblDummyFarben_Click(s, -1);
  EXPECT_EQ(s.settings.achsenfarbe, "5");
}

TEST(SettingStandard, KeepsTheCurrentThicknessAndResetsTheRest) {
  Form1State s;
  SettingBoxChanged(s, SettingBox::Achsendicke, "4", '.');
  SettingBoxChanged(s, SettingBox::Achsenfarbe, "1", '.');
  SettingBoxChanged(s, SettingBox::MausCursorBild, "9", '.');
  SettingBoxChanged(s, SettingBox::MausCursorAchsen, "9", '.');

  // Standard keeps thickness 4, as the bars' 56 shows, and resets the colour to 12 and the
  // pointers to 2 and 5.
  cmdStandard_Click(s);
  EXPECT_EQ(s.settings.achsendicke, "4");
  ExpectThinSides(s.bars, 56);
  EXPECT_EQ(s.settings.achsenfarbe, "12");
  EXPECT_EQ(s.bars.colour, (std::array<int, 4>{12, 12, 12, 12}));
  EXPECT_EQ(s.settings.mausCursorBild, "2");
  EXPECT_EQ(s.settings.mausCursorAchsen, "5");
}

TEST(SettingStandard, UnusableBarHeightFallsBack) {
  // Standard takes the thickness from the x bar's height. Here 10, under one step of 14, and 1e30
  // give no usable thickness and fall back to 3.
  for (float height : {10.0f, 1e30f}) {
    Form1State s;
    s.bars.xAchse.height = height;
    cmdStandard_Click(s);
    EXPECT_EQ(s.settings.achsendicke, "3") << height;
    ExpectThinSides(s.bars, 42);
  }
}

// A 400 × 100 picture, so stretching gives it a different laid-out rectangle.
Form1State WithWidePicture() {
  Form1State s;
  s.picture.bildBreitePixel = 400;
  s.picture.bildHöhePixel = 100;
  Form_Resize(s);
  return s;
}

TEST(BildStrecken, ChangedValueLaysTheWindowOut) {
  Form1State s = WithWidePicture();
  Form1State expected = s;
  expected.settings.bildStrecken = true;
  Form_Resize(expected);
  ASSERT_NE(s.layout.imgBild, expected.layout.imgBild);

  chkBildStretch_Click(s, true);
  EXPECT_TRUE(s.settings.bildStrecken);
  EXPECT_EQ(s.layout.imgBild, expected.layout.imgBild);
}

TEST(BildStrecken, UnchangedValueLaysNothingOut) {
  Form1State s = WithWidePicture();
  // A marker rectangle that any layout would overwrite.
  s.layout.imgBild = Rect{1, 2, 3, 4};
  chkBildStretch_Click(s, false);
  EXPECT_EQ(s.layout.imgBild, (Rect{1, 2, 3, 4}));
}

}  // namespace
}  // namespace mnx
