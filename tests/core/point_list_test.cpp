/*
 * Checks the point list's two texts: txtErg, one tab-separated point per CRLF line, and txtAvg,
 * the statistics built from it. AppendPoints adds lines and recomputes, ClearPoints empties both,
 * and EditPoints changes the text but leaves the statistics until CommitHandEdit. The expected
 * statistics take each two lines as a pair and report the mean and spread of the x difference, the
 * y difference and the length. SEM_AnAusschalten and ToggleTiltCompensation set the tilt label and
 * recompute, with the y differences scaled while the mode is on.
 */
#include "measure/point_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "measure/statistics.h"

namespace mnx {
namespace {

// A list with the default patterns and a point decimal separator.
class PointListTest : public testing::Test {
 protected:
  void Add(const std::string& coordinates) {
    // The single string becomes a one-element span, the same path that many traced lines take.
    AppendPoints(list_, std::span(&coordinates, 1), calibration_, tilt_, '.');
  }
  std::string Statistics() const {
    // Recomputes from the current list text with the patterns 0.00 and the fixture's tilt, so what
    // the list holds can be compared with a fresh result.
    return Mean_X_und_Y_ausrechnen(list_.txtErg, "0.00", "0.00", '.', tilt_);
  }

  PointList list_;
  const Calibration calibration_;  // the patterns 0.00
  TiltCompensation tilt_;
};

// One pair, (10,20) to (30,40), gives differences of 20 and 20 and a length of sqrt(20² + 20²) =
// 28.28. With a single pair the spread is 0.00.
TEST_F(PointListTest, AddAppendsALineAndRefreshesStatistics) {
  Add("10.00\t20.00");
  EXPECT_EQ(list_.txtErg, "10.00\t20.00\r\n");
  Add("30.00\t40.00");
  EXPECT_EQ(list_.txtErg, "10.00\t20.00\r\n30.00\t40.00\r\n");
  EXPECT_EQ(list_.txtAvg,
            "x mean: 20.00 +/- 0.00\r\ny mean: 20.00 +/- 0.00\r\n"
            "length: 28.28 +/- 0.00");
}

TEST_F(PointListTest, AddWithoutCoordinatesAppendsAnEmptyLine) {
  // Even an empty coordinate text gets its line end, and the statistics then match a fresh
  // computation.
  Add("");
  EXPECT_EQ(list_.txtErg, "\r\n");
  EXPECT_EQ(list_.txtAvg, Statistics());
}

TEST_F(PointListTest, AddContinuesALineWhoseBreakWasRemoved) {
  // No line end is put before the new text, so it continues the open line.
  list_.txtErg = "1.00\t2.00";
  Add("3.00\t4.00");
  EXPECT_EQ(list_.txtErg, "1.00\t2.003.00\t4.00\r\n");
}

TEST_F(PointListTest, ClearEmptiesBothTextsWithoutComputing) {
  Add("0.00\t0.00");
  Add("3.00\t4.00");
  // Both texts are emptied rather than replaced by a computed result for an empty list.
  ClearPoints(list_);
  EXPECT_EQ(list_.txtErg, "");
  EXPECT_EQ(list_.txtAvg, "");
}

TEST_F(PointListTest, HandEditsCountOnceTypingPauses) {
  Add("0.00\t0.00");
  Add("3.00\t4.00");
  const std::string before = list_.txtAvg;
  // EditPoints alone leaves the statistics as they were. CommitHandEdit returns true and
  // recomputes from the pair (0,0) to (6,8), giving 6, 8 and a length of 10.
  EditPoints(list_, "0.00\t0.00\r\n6.00\t8.00\r\n");
  EXPECT_EQ(list_.txtAvg, before);
  EXPECT_TRUE(CommitHandEdit(list_, calibration_, tilt_, '.'));
  EXPECT_EQ(list_.txtAvg,
            "x mean: 6.00 +/- 0.00\r\ny mean: 8.00 +/- 0.00\r\n"
            "length: 10.00 +/- 0.00");
}

TEST_F(PointListTest, AppendingManyLinesComputesTheirStatistics) {
  // The pair (0,0)-(3,4) gives 3, 4 and 5, and (10,10)-(16,18) gives 6, 8 and 10. The means are
  // 4.50, 6.00 and 7.50, and the sample spread of 3 and 6 is 3/√2 = 2.12, with 2.83 and 3.54 found
  // the same way.
  const std::vector<std::string> traced{"0.00\t0.00", "3.00\t4.00",
                                        "10.00\t10.00", "16.00\t18.00"};
  AppendPoints(list_, traced, calibration_, tilt_, '.');
  EXPECT_EQ(list_.txtErg,
            "0.00\t0.00\r\n3.00\t4.00\r\n10.00\t10.00\r\n16.00\t18.00\r\n");
  EXPECT_EQ(list_.txtAvg,
            "x mean: 4.50 +/- 2.12\r\ny mean: 6.00 +/- 2.83\r\n"
            "length: 7.50 +/- 3.54");
}

// One switch: the mode and angle text before it, the separator, the label expected afterwards, and
// a text the statistics must contain.
struct TiltSwitchCase {
  const char* name;
  bool semModus;
  const char* txtWinkel;
  char decimalSeparator;
  const char* lblKomp;
  const char* yLine;
};

class TiltSwitchTest : public testing::TestWithParam<TiltSwitchCase> {};

TEST_P(TiltSwitchTest, ShowsTheFactorAndRecomputes) {
  const TiltSwitchCase& c = GetParam();
  const char d = c.decimalSeparator;
  // The list is written with the case's separator, and the "stale" statistics must be replaced by
  // the recomputation.
  PointList list{d == '.' ? "0.00\t0.00\r\n3.00\t4.00\r\n"
                          : "0,00\t0,00\r\n3,00\t4,00\r\n",
                 "stale"};
  // "previous" is the label before the switch; only the zero-angle case expects it to stay.
  TiltCompensation tilt{c.semModus, c.txtWinkel, "previous"};
  SEM_AnAusschalten(tilt, list, "0.00", "0.00", d);
  EXPECT_EQ(tilt.lblKomp, c.lblKomp);
  EXPECT_NE(list.txtAvg.find(c.yLine), std::string::npos) << list.txtAvg;
}

// The labels match 1/sin of the angle: 30 gives 2.00, 45 gives 1.41 and 90 gives 1.00. The pair
// (0,0)-(3,4) has a y difference of 4, scaled to 5.66 at 45 and to 8.00 at 30 while the mode is
// on. When the mode is off, or the angle is 0, it stays 4.00, although switched off still sets the
// label.
INSTANTIATE_TEST_SUITE_P(
    PointList, TiltSwitchTest,
    testing::Values(TiltSwitchCase{"DefaultAngle", true, "45", '.', "1.41",
                                   "y mean: 5.66 +/- 0.00"},
                    TiltSwitchCase{"ThirtyDegrees", true, "30", '.', "2.00",
                                   "y mean: 8.00 +/- 0.00"},
                    TiltSwitchCase{"NinetyDegrees", true, "90", '.', "1.00",
                                   "y mean: 4.00 +/- 0.00"},
                    TiltSwitchCase{"DecimalComma", true, "45", ',', "1,41",
                                   "y mean: 5,66 +/- 0,00"},
                    TiltSwitchCase{"OffStillShowsTheFactor", false, "30", '.',
                                   "2.00", "y mean: 4.00 +/- 0.00"},
                    TiltSwitchCase{"ZeroDegreesKeepsTheLabel", true, "0", '.',
                                   "previous", "y mean: 4.00 +/- 0.00"}),
    [](const auto& info) { return info.param.name; });

TEST(TiltToggleTest, InvertsTheModeAndRecomputes) {
  PointList list{"0.00\t0.00\r\n3.00\t4.00\r\n", ""};
  TiltCompensation tilt{false, "30", ""};
  // Each call flips semModus and recomputes: turned on at 30 degrees the y difference 4 reads
  // 8.00, and turned off again it reads 4.00.
  ToggleTiltCompensation(tilt, list, "0.00", "0.00", '.');
  EXPECT_TRUE(tilt.semModus);
  EXPECT_NE(list.txtAvg.find("y mean: 8.00"), std::string::npos);
  ToggleTiltCompensation(tilt, list, "0.00", "0.00", '.');
  EXPECT_FALSE(tilt.semModus);
  EXPECT_NE(list.txtAvg.find("y mean: 4.00"), std::string::npos);
}

}  // namespace
}  // namespace mnx
