#include "view/marks.h"

#include <gtest/gtest.h>

#include <string>

#include "measure/calibration.h"

namespace mnx {
namespace {

// Default calibration over Bars{} (XS 787, XE 2947, YS 8227, YE 6667) and a
// picture at window (120, 2280), 7000 x 6000 twips, 15 twips a pixel.
class MarksTest : public testing::Test {
 protected:
  Marks Read(const std::string& list, bool pairs = false, char sep = '.') {
    return PlaceMarks(ReadListPoints(list, sep), ScalesOf(calibration, bars),
                      area, pairs);
  }

  // The coordinate text a click at this picture position appends.
  std::string TakenAt(float x, float y, char sep = '.') {
    return KoordinatenBerechnen(calibration, bars, area.imgBild, x, y, sep) +
           "\r\n";
  }

  Calibration calibration;
  Bars bars;
  MarkArea area{{120, 2280, 7000, 6000}, 15};
};

// The list rounds to two decimals: about 0.2 twips on either axis here.
void ExpectNear(MarkPoint mark, float x, float y) {
  EXPECT_NEAR(mark.x, x, 0.5);
  EXPECT_NEAR(mark.y, y, 0.5);
}

TEST_F(MarksTest, EachPointLandsWhereItWasTaken) {
  const Marks marks =
      Read(TakenAt(667, 5947) + TakenAt(100, 200) + TakenAt(6990, 5990));
  ASSERT_EQ(marks.points.size(), 3u);
  ExpectNear(marks.points[0], 667, 5947);  // the crossing of the long bars
  ExpectNear(marks.points[1], 100, 200);
  ExpectNear(marks.points[2], 6990, 5990);
  EXPECT_TRUE(marks.pairs.empty());
}

TEST_F(MarksTest, ReadsTheListsRegionalFormatAndLogAxes) {
  calibration.endeX = "3";
  chkLogX_Click(calibration, true);
  const Marks marks = Read(TakenAt(1747, 300, ','), false, ',');
  ASSERT_EQ(marks.points.size(), 1u);
  ExpectNear(marks.points[0], 1747, 300);
}

TEST_F(MarksTest, OnlyLinesOfTwoNumbersCount) {
  const std::string list =
      "abc\r\n"
      "1.00\r\n"
      "\r\n"
      "10.00\t20.00\n"  // a bare line feed from a hand edit still ends it
      "x\ty\r\n"
      "1.00\t2.00\t3\r\n"
      "30.00\t40.00";  // the final break removed
  EXPECT_EQ(Read(list).points.size(), 2u);
}

TEST_F(MarksTest, OnlyWhatFallsInThePictureAreaIsKept) {
  // x -50 lies 1080 twips left of the y axis bar, beyond the picture's edge.
  EXPECT_TRUE(Read("-50.00\t10.00\r\n0.00\t-100.00\r\n").points.empty());
}

TEST_F(MarksTest, OneMarkPerPixelHoweverLongTheList) {
  std::string list;
  for (int i = 0; i < 1000000; ++i) list += "10.00\t20.00\r\n";
  list += "10.01\t20.00\r\n";  // the same pixel
  list += "50.00\t20.00\r\n";
  EXPECT_EQ(Read(list).points.size(), 2u);
}

TEST_F(MarksTest, NoPlaceWithoutACalibration) {
  const std::string list = TakenAt(100, 200) + TakenAt(300, 400);
  bars.xTick.left = 720;  // x end on the same column as x start
  EXPECT_EQ(Read(list, true).points.size(), 0u);
  EXPECT_EQ(Read(list, true).pairs.size(), 0u);
  bars = Bars{};
  calibration.endeY = "1e999";
  EXPECT_EQ(Read(list, true).points.size(), 0u);
  EXPECT_EQ(Read(list, true).pairs.size(), 0u);
}

TEST_F(MarksTest, PairsAreTheOnesTheStatisticsMeasure) {
  const std::string four = TakenAt(100, 100) + TakenAt(200, 100) +
                           TakenAt(100, 300) + TakenAt(100, 500);
  const Marks marks = Read(four + TakenAt(900, 900), true);
  EXPECT_EQ(marks.points.size(), 5u);
  ASSERT_EQ(marks.pairs.size(), 2u);  // the fifth point has no partner
  ExpectNear(marks.pairs[0].from, 100, 100);
  ExpectNear(marks.pairs[0].to, 200, 100);
  ExpectNear(marks.pairs[1].from, 100, 300);
  ExpectNear(marks.pairs[1].to, 100, 500);
  // Without the final line break the statistics drop the last pair.
  EXPECT_EQ(Read(four.substr(0, four.size() - 2), true).pairs.size(), 1u);
  EXPECT_TRUE(Read(four, false).pairs.empty());
}

TEST_F(MarksTest, APairReachingOutOfThePictureIsCutAtItsEdge) {
  // From the crossing of the long bars straight left to x -100.
  const Marks marks = Read("0.00\t0.00\r\n-100.00\t0.00\r\n", true);
  EXPECT_EQ(marks.points.size(), 1u);
  ASSERT_EQ(marks.pairs.size(), 1u);
  ExpectNear(marks.pairs[0].from, 667, 5947);
  ExpectNear(marks.pairs[0].to, 0, 5947);
}

TEST_F(MarksTest, AHighlightPicksOutOnePointOrOnePairOfTheStatistics) {
  const std::string list = TakenAt(100, 100) + TakenAt(200, 100) + "x\t1\r\n" +
                           TakenAt(300, 300) + TakenAt(100, 500) +
                           TakenAt(400, 500);
  const ListPoints points = ReadListPoints(list, '.');
  const auto highlight = [&](MarkHighlight::Kind kind, std::size_t index) {
    return PlaceHighlight(points, {kind, index}, ScalesOf(calibration, bars),
                          area);
  };
  using enum MarkHighlight::Kind;
  // The third point is the fourth line: the line "x" is no point.
  Marks one = highlight(Point, 2);
  ASSERT_EQ(one.points.size(), 1u);
  ExpectNear(one.points[0], 300, 300);
  EXPECT_TRUE(one.pairs.empty());
  // Pair 1 (from 0) takes the fields "x", 1, 300, 300 and has no place;
  // pair 2 joins the last two points.
  EXPECT_TRUE(highlight(Pair, 1).points.empty());
  Marks pair = highlight(Pair, 2);
  ASSERT_EQ(pair.points.size(), 2u);
  ASSERT_EQ(pair.pairs.size(), 1u);
  ExpectNear(pair.pairs[0].from, 100, 500);
  ExpectNear(pair.pairs[0].to, 400, 500);
  EXPECT_TRUE(highlight(Point, 5).points.empty());
  EXPECT_TRUE(highlight(Pair, 3).pairs.empty());
}

}  // namespace
}  // namespace mnx
