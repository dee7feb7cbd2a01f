/*
 * Checks the statistics over difference pairs. Mittelwert and Standardabweichung give the mean and
 * sample spread of the filled elements, and TiltFactor turns an angle text into the reciprocal of
 * its sine. Mean_X_und_Y_ausrechnen reads a list text of tab or CRLF separated values as points,
 * takes consecutive points in pairs, and writes the x, y and length differences as three lines of
 * mean plus or minus spread. Those lines use the given patterns and decimal separator, and a
 * TiltCompensation that is on stretches only the y line.
 */
#include "measure/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "measure/number_format.h"

namespace mnx {
namespace {

// An empty list cell; the moment functions skip it instead of counting it as zero.
constexpr std::optional<double> kEmpty = std::nullopt;

struct MomentsCase {
  const char* name;
  std::vector<std::optional<double>> values;
  double mean;
  double spread;
};

class MomentsTest : public testing::TestWithParam<MomentsCase> {};

TEST_P(MomentsTest, MeanAndSampleSpreadOverFilledElements) {
  const MomentsCase& c = GetParam();
  EXPECT_NEAR(Mittelwert(c.values), c.mean, 1e-12);
  EXPECT_NEAR(Standardabweichung(c.values), c.spread, 1e-12);
}

// For {3, 6}: the squared deviations from 4.5 sum to 2.25 + 2.25 = 4.5, and dividing by n - 1 = 1
// gives a spread of sqrt(4.5) ≈ 2.12, where the population spread would be 1.5. Fewer than two
// filled elements give a spread of 0.
INSTANTIATE_TEST_SUITE_P(
    Statistics, MomentsTest,
    testing::Values(
        MomentsCase{"NoElementsGiveZero", {}, 0, 0},
        MomentsCase{"OnlyEmptyElementsGiveZero", {kEmpty, kEmpty}, 0, 0},
        MomentsCase{"OneElementHasNoSpread", {-7.5}, -7.5, 0},
        MomentsCase{"SampleNotPopulationSpread", {3, 6}, 4.5, std::sqrt(4.5)},
        MomentsCase{"EmptyElementsAreSkippedNotZero",
                    {kEmpty, 3, kEmpty, 6, kEmpty},
                    4.5,
                    std::sqrt(4.5)}),
    [](const auto& info) { return info.param.name; });

// The factor is 1 / sin(angle): 45 degrees gives sqrt(2) ≈ 1.41 and 30 degrees gives 2. Text after
// the leading number is ignored, and a negative angle gives a negative factor.
TEST(TiltFactorTest, FollowsTheSineOfTheLeadingNumberInDegrees) {
  EXPECT_EQ(FormatNumber(*TiltFactor("45"), "0.00", '.'), "1.41");
  EXPECT_NEAR(*TiltFactor("30"), 2.0, 1e-3);
  EXPECT_NEAR(*TiltFactor("90 deg"), 1.0, 1e-6);
  EXPECT_NEAR(*TiltFactor("-30"), -2.0, 1e-3);
}

// In doubles, 180 degrees misses a zero sine by a little, so the factor is large but finite
// instead of refused.
TEST(TiltFactorTest, RoundedPiKeepsHalfTurnFinite) {
  const std::optional<double> f = TiltFactor("180");
  ASSERT_TRUE(f.has_value());
  EXPECT_TRUE(std::isfinite(*f));
  EXPECT_GT(*f, 10000);
}

TEST(TiltFactorTest, NoFactorWhereTheSineVanishesOrIsUndefined) {
  EXPECT_FALSE(TiltFactor("0").has_value());
  EXPECT_FALSE(TiltFactor("").has_value());
  EXPECT_FALSE(TiltFactor("steep").has_value());
  EXPECT_FALSE(TiltFactor("1e999").has_value());
}

// The three lines for the given (x, y, length) parts.
std::string Lines(const std::string& x, const std::string& y,
                  const std::string& length) {
  return "x mean: " + x + "\r\ny mean: " + y + "\r\nlength: " + length;
}

const std::string kZeros =
    Lines("0.00 +/- 0.00", "0.00 +/- 0.00", "0.00 +/- 0.00");
const std::string kOnePair =
    Lines("3.00 +/- 0.00", "4.00 +/- 0.00", "5.00 +/- 0.00");
// For the pairs (0,0)-(3,4) and (10,10)-(16,18), the x differences 3 and 6, y differences 4 and 8
// and lengths 5 and 10 give means 4.5, 6 and 7.5 and spreads sqrt(4.5) ≈ 2.12, sqrt(8) ≈ 2.83 and
// sqrt(12.5) ≈ 3.54.
const std::string kTwoPairs =
    Lines("4.50 +/- 2.12", "6.00 +/- 2.83", "7.50 +/- 3.54");
const std::string kTwoPairsList =
    "0.00\t0.00\r\n3.00\t4.00\r\n10.00\t10.00\r\n16.00\t18.00\r\n";

struct StatisticsCase {
  const char* name;
  std::string text;
  std::string expected;
  char decimalSeparator = '.';
  const char* formatX = "0.00";
  const char* formatY = "0.00";
};

class StatisticsTextTest : public testing::TestWithParam<StatisticsCase> {};

TEST_P(StatisticsTextTest, ThreeLinesFromTheListText) {
  const StatisticsCase& c = GetParam();
  EXPECT_EQ(Mean_X_und_Y_ausrechnen(c.text, c.formatX, c.formatY,
                                    c.decimalSeparator, TiltCompensation{}),
            c.expected);
}

// A value counts only once a tab or CRLF ends it, and a bare LF ends nothing, so a missing final
// break drops the last point. In UnreadableXDropsOutOfXOnly, the first pair's x difference is
// empty and skipped, leaving an x mean of 6. Its lengths of 4 and 10, with the unreadable part
// counted as 0, give a mean of 7 and a spread of sqrt(18) ≈ 4.24.
INSTANTIATE_TEST_SUITE_P(
    Statistics, StatisticsTextTest,
    testing::Values(
        StatisticsCase{"EmptyList", "", kZeros},
        StatisticsCase{"OnePointHasNoPartner", "3.00\t4.00\r\n", kZeros},
        StatisticsCase{"OnePair", "0.00\t0.00\r\n3.00\t4.00\r\n", kOnePair},
        StatisticsCase{"TwoPairs", kTwoPairsList, kTwoPairs},
        StatisticsCase{"FifthPointWithoutPartnerIgnored",
                       kTwoPairsList + "99.00\t99.00\r\n", kTwoPairs},
        StatisticsCase{"RemovedFinalBreakDropsTheLastPair",
                       kTwoPairsList.substr(0, kTwoPairsList.size() - 2),
                       kOnePair},
        StatisticsCase{"RemovedFinalBreakWithOddPointsKeepsPairs",
                       "0.00\t0.00\r\n3.00\t4.00\r\n7.00\t7.00", kOnePair},
        StatisticsCase{"TabAndCrLfAreInterchangeable",
                       "0\r\n0\t3\t4\t10\r\n10\r\n16\r\n18\t", kTwoPairs},
        StatisticsCase{"LoneLineFeedDoesNotEndALine", "0\t0\n3\t4\n\t", kZeros},
        StatisticsCase{"TabsOnlyGiveEmptyDifferences", "\t\t\t\t\t\t\t\t\t",
                       kZeros},
        StatisticsCase{
            "UnreadableYCountsZeroInLength", "0\t0\r\n3\tfour\r\n",
            Lines("3.00 +/- 0.00", "0.00 +/- 0.00", "3.00 +/- 0.00")},
        StatisticsCase{
            "UnreadableXDropsOutOfXOnly", "0\t0\r\nx\t4\r\n6\t0\r\n12\t8\r\n",
            Lines("6.00 +/- 0.00", "6.00 +/- 2.83", "7.00 +/- 4.24")},
        StatisticsCase{
            "PointContinuingAnUnterminatedLine",
            "0.00\t0.00\r\n3.00\t4.003.00\t4.00\r\n",
            Lines("3.00 +/- 0.00", "0.00 +/- 0.00", "3.00 +/- 0.00")},
        StatisticsCase{
            "ThousandsSeparatorsRead", "1,000.00\t0\r\n3,500.00\t0\r\n",
            Lines("2500.00 +/- 0.00", "0.00 +/- 0.00", "2500.00 +/- 0.00")},
        StatisticsCase{
            "DecimalCommaReadAndWritten", "0,00\t0,00\r\n3,00\t4,00\r\n",
            Lines("3,00 +/- 0,00", "4,00 +/- 0,00", "5,00 +/- 0,00"), ','},
        StatisticsCase{
            "DecimalCommaWithGroupPoints", "1.000,5\t0\r\n2.000,5\t0\r\n",
            Lines("1000,00 +/- 0,00", "0,00 +/- 0,00", "1000,00 +/- 0,00"),
            ','},
        StatisticsCase{"LengthFollowsXPatternYItsOwn", "0\t0\r\n3\t4\r\n",
                       Lines("3.0 +/- 0.0", "4.000 +/- 0.000", "5.0 +/- 0.0"),
                       '.', "0.0", "0.000"}),
    [](const auto& info) { return info.param.name; });

struct TiltCase {
  const char* name;
  bool semModus;
  const char* txtWinkel;
  std::string text;
  std::string expected;
  char decimalSeparator = '.';
};

class TiltStatisticsTest : public testing::TestWithParam<TiltCase> {};

// Only the y line is stretched; the length comes from the unstretched differences, so at 30
// degrees y 4 becomes 8 while the length stays 5.
TEST_P(TiltStatisticsTest, StretchesOnlyTheYLine) {
  const TiltCase& c = GetParam();
  const TiltCompensation tilt{c.semModus, c.txtWinkel, ""};
  EXPECT_EQ(
      Mean_X_und_Y_ausrechnen(c.text, "0.00", "0.00", c.decimalSeparator, tilt),
      c.expected);
}

const std::string kOnePairList = "0.00\t0.00\r\n3.00\t4.00\r\n";

// In YRoundedToThePatternBeforeStretching, 1.004 is first rounded to 1.00 by the y pattern and
// then doubled to 2.00; stretching first would give 2.008, written 2.01. At 0 degrees no factor
// exists, and y is left as it is.
INSTANTIATE_TEST_SUITE_P(
    Statistics, TiltStatisticsTest,
    testing::Values(
        TiltCase{"ThirtyDegreesDoublesY", true, "30", kOnePairList,
                 Lines("3.00 +/- 0.00", "8.00 +/- 0.00", "5.00 +/- 0.00")},
        TiltCase{"ThirtyDegreesDecimalComma", true, "30",
                 "0,00\t0,00\r\n3,00\t4,00\r\n",
                 Lines("3,00 +/- 0,00", "8,00 +/- 0,00", "5,00 +/- 0,00"), ','},
        TiltCase{"SpreadStretchedToo", true, "30", kTwoPairsList,
                 Lines("4.50 +/- 2.12", "12.00 +/- 5.66", "7.50 +/- 3.54")},
        TiltCase{"YRoundedToThePatternBeforeStretching", true, "30",
                 "0\t0\r\n0\t1.004\r\n",
                 Lines("0.00 +/- 0.00", "2.00 +/- 0.00", "1.00 +/- 0.00")},
        TiltCase{"NinetyDegreesLeavesY", true, "90", kOnePairList, kOnePair},
        TiltCase{"ZeroDegreesLeavesYUncompensated", true, "0", kOnePairList,
                 kOnePair},
        TiltCase{"OffIgnoresTheAngle", false, "30", kOnePairList, kOnePair}),
    [](const auto& info) { return info.param.name; });

TEST(StatisticsTextTest, GarbageGivesThreeBoundedLines) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string garbage(1 << 20, '\0');
  for (char& c : garbage) c = static_cast<char>(byte(random));
  const std::string text =
      Mean_X_und_Y_ausrechnen(garbage, "0.00", "0.00", '.', {true, "30", ""});
  // rfind at position 0 checks for a prefix. The size bound shows every line stays short, whatever
  // numbers the garbage yields.
  EXPECT_EQ(text.rfind("x mean: ", 0), 0u);
  EXPECT_NE(text.find("\r\ny mean: "), std::string::npos);
  EXPECT_NE(text.find("\r\nlength: "), std::string::npos);
  EXPECT_LT(text.size(), 200u);
}

}  // namespace
}  // namespace mnx
