/*
 * Checks how a window position becomes coordinate text, and the helpers for the calibration texts.
 * The Conversion fixture loads the main window, so the calibration and the bars have their
 * start-up values. At converts a window position in twips into float coordinates relative to the
 * picture before it calls KoordinatenBerechnen. That call returns the x and y texts joined by a
 * tab, using the chosen decimal separator.
 */
#include "measure/calibration.h"

#include <gtest/gtest.h>

#include <string>

#include "app/form1_state.h"

namespace mnx {
namespace {

// The started main window: default calibration, bars placed, picture at
// its design place (left 120, top 2280).
class Conversion : public testing::Test {
 protected:
  Conversion() { Form_Load(s); }

  // The coordinate text at a window position (twips).
  std::string At(double windowX, double windowY, char separator = '.') {
    const Rect& img = s.layout.imgBild;
    return KoordinatenBerechnen(
        s.calibration, s.bars, img, static_cast<float>(windowX - img.left),
        static_cast<float>(windowY - img.top), separator);
  }

  Form1State s;
  // XS 734, XE 2894, YS 8174, YE 6614 after start-up.
};

TEST_F(Conversion, DefaultCalibrationAtTheReferencePositions) {
  EXPECT_EQ(At(734, 8174), "0.00\t0.00");
  EXPECT_EQ(At(2894, 8174), "100.00\t0.00");
  EXPECT_EQ(At(734, 6614), "0.00\t80.00");
  // 2160 twips cover 100 x units and 1560 twips cover 80 y units, so 216 twips left of the start
  // mark and 195 below it are each 10 units.
  EXPECT_EQ(At(734 - 216, 8174 + 195), "-10.00\t-10.00");
  EXPECT_EQ(At(2894, 6614, ','), "100,00\t80,00");
}

TEST_F(Conversion, LogarithmicXAxis) {
  s.calibration.endeX = "3";
  chkLogX_Click(s.calibration, true);
  EXPECT_EQ(At(734, 8174), "1.00E+00\t0.00");
  EXPECT_EQ(At(2894, 8174), "1.00E+03\t0.00");
  // Start and end act as exponents here, 0 and 3, so the midpoint reads 10 to the 1.5, about 31.6.
  EXPECT_EQ(At((734 + 2894) / 2.0, 8174), "3.16E+01\t0.00");
}

TEST_F(Conversion, ReversedAxisFallsTowardTheEnd) {
  s.calibration.startX = "100";
  s.calibration.endeX = "0";
  EXPECT_EQ(At(734, 8174), "100.00\t0.00");
  // 1814 lies halfway between 734 and 2894, so the value lies halfway from 100 to 0.
  EXPECT_EQ(At(1814, 8174), "50.00\t0.00");
}

TEST_F(Conversion, ZeroDenominatorReadsTheStartValue) {
  s.calibration.startX = "7";
  s.bars.xTick.left = 720;  // x marker centre on the y axis bar's centre
  // With a zero denominator, a far position still reads only startX.
  EXPECT_EQ(At(5000, 8174), "7.00\t0.00");
}

TEST_F(Conversion, AnyCalibrationTextGivesACoordinateText) {
  const std::string longText(10000, '9');
  for (const std::string& text :
       {std::string(), std::string("abc"), std::string("--"),
        std::string("1e999"), std::string("-1e999"), longText,
        std::string(10000, 'x')}) {
    s.calibration.endeX = text;
    s.calibration.endeY = text;
    s.calibration.formatX = text;
    const std::string coordinates = At(1000, 7000);
    // Empty, non-numeric, overflowing and 10000-character texts must each still give a
    // tab-separated result of bounded length.
    EXPECT_NE(coordinates.find('\t'), std::string::npos) << text.substr(0, 9);
    EXPECT_LT(coordinates.size(), 20100u);
  }
}

TEST(CalibrationTexts, CommasBecomePointsInAllSixBoxes) {
  Calibration c{"1,5", "2,5", "3,5", "4,5", "0,00", "#,#"};
  EXPECT_TRUE(KommaDurchPunktErsetzenTXTboxes(c));
  EXPECT_EQ(c.startX, "1.5");
  EXPECT_EQ(c.endeX, "2.5");
  EXPECT_EQ(c.startY, "3.5");
  EXPECT_EQ(c.endeY, "4.5");
  EXPECT_EQ(c.formatX, "0.00");
  EXPECT_EQ(c.formatY, "#.#");
  // The second call finds no comma left and returns false, so the result tells whether anything
  // changed.
  EXPECT_FALSE(KommaDurchPunktErsetzenTXTboxes(c));
}

TEST(CalibrationTexts, LogBoxesReplaceThePattern) {
  Calibration c;
  c.formatY = "0.000";
  chkLogY_Click(c, true);
  EXPECT_EQ(c.formatY, "0.00E+00");
  chkLogY_Click(c, false);
  // Switching log off gives 0.00, not the earlier 0.000, so the previous pattern is not restored.
  EXPECT_EQ(c.formatY, "0.00");
  EXPECT_FALSE(c.logY);
  EXPECT_EQ(c.startY, "0");  // the values are not converted
}

}  // namespace
}  // namespace mnx
