/*
 * Tests ResultsTable, which turns a tab-separated point list into rows. Points rows hold x and y.
 * Pairs rows join two consecutive points and add dx, dy, the length and, given a tilt factor, a
 * compensated dy. Numbered rows are exactly what the statistics use; lines the statistics leave
 * out still appear, unnumbered, with a RowNote saying why. Cells show fields as typed but with the
 * requested decimal separator, and ResultsOf builds the table from a PointList and the tilt
 * settings.
 */
#include "results/results_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "measure/statistics.h"

namespace mnx {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Every cell of the table, with the note column as the note's number.
Rows CellsOf(const ResultsTable& table, char out = '.') {
  Rows rows;
  for (std::size_t r = 0; r < table.rowCount(); ++r) {
    std::vector<std::string> row;
    for (std::size_t c = 0; c < table.columns().size(); ++c) {
      row.push_back(table.columns()[c] == ResultsColumn::Note
                        ? std::to_string(static_cast<int>(table.note(r)))
                        : table.Cell(r, c, out));
    }
    rows.push_back(row);
  }
  return rows;
}

const std::string kNone = std::to_string(static_cast<int>(RowNote::None));
std::string Note(RowNote note) {
  return std::to_string(static_cast<int>(note));
}

// (0,0) to (3,4) gives dx 3, dy 4 and length 5; (10,10) to (16,18) gives dx 6, dy 8 and length 10.
const std::string kTwoPairsList =
    "0.00\t0.00\r\n3.00\t4.00\r\n10.00\t10.00\r\n16.00\t18.00\r\n";

// The pairs table holds exactly what the statistics average: the worked
// examples' differences and lengths, and the same means.
TEST(ResultsTableTest, PairsAreTheStatisticsInputs) {
  const ResultsTable one(ResultsKind::Pairs, "0.00\t0.00\r\n3.00\t4.00\r\n",
                         '.');
  EXPECT_EQ(
      CellsOf(one),
      (Rows{{"1", "0.00", "0.00", "3.00", "4.00", "3", "4", "5", kNone}}));

  // The fifth point has no partner, so it keeps a row without a number and stays out of lengths().
  const ResultsTable two(ResultsKind::Pairs, kTwoPairsList + "99.00\t99.00\r\n",
                         '.');
  EXPECT_EQ(
      CellsOf(two),
      (Rows{{"1", "0.00", "0.00", "3.00", "4.00", "3", "4", "5", kNone},
            {"2", "10.00", "10.00", "16.00", "18.00", "6", "8", "10", kNone},
            {"", "99.00", "99.00", "", "", "", "", "",
             Note(RowNote::NoPartner)}}));
  ASSERT_EQ(two.lengths().size(), 2u);
  EXPECT_DOUBLE_EQ(Mittelwert(two.lengths()), 7.5);
  // Sample deviation of 5 and 10 is sqrt((2.5² + 2.5²) / (2 - 1)) = 3.5355.
  EXPECT_NEAR(Standardabweichung(two.lengths()), 3.5355, 1e-4);
  // Averaging the dx column 3, 6 gives 4.50 +/- 2.12, and the dy column 4, 8 gives 6.00 +/- 2.83,
  // so the table and the statistics agree.
  EXPECT_EQ(Mean_X_und_Y_ausrechnen(kTwoPairsList, "0.00", "0.00", '.', {}),
            "x mean: 4.50 +/- 2.12\r\ny mean: 6.00 +/- 2.83\r\n"
            "length: 7.50 +/- 3.54");
}

struct LeftOutCase {
  const char* name;
  ResultsKind kind;
  std::string list;
  Rows expected;
};

class LeftOutTest : public testing::TestWithParam<LeftOutCase> {};

// What the statistics or the marks leave out is shown, with why.
TEST_P(LeftOutTest, IsShownAsLeftOut) {
  const LeftOutCase& c = GetParam();
  EXPECT_EQ(CellsOf(ResultsTable(c.kind, c.list, '.')), c.expected);
}

// A points line needs exactly two numeric fields. A blank line or "#NUM" is left out, a third
// field stays in y, and a last line without a break still counts. In pairs, an unreadable field
// empties only its own difference and the length uses what remains: with x unreadable and dy 4 the
// length is 4, and with both unreadable it is 0. A trailing pair without its final break is left
// out, while a single point is NoPartner.
INSTANTIATE_TEST_SUITE_P(
    ResultsTable, LeftOutTest,
    testing::Values(
        LeftOutCase{"LinesThatAreNoPointsHaveNoNumber",
                    ResultsKind::Points,
                    "1.00\t2.00\r\nabc\r\n\r\n3.00\t#NUM\r\n4\t5\t6\r\n7\t8",
                    {{"1", "1.00", "2.00", kNone},
                     {"", "abc", "", Note(RowNote::NotAPoint)},
                     {"", "", "", Note(RowNote::NotAPoint)},
                     {"", "3.00", "#NUM", Note(RowNote::NotAPoint)},
                     {"", "4", "5\t6", Note(RowNote::NotAPoint)},
                     {"2", "7", "8", kNone}}},
        LeftOutCase{
            "UnreadableFieldsDropTheirDifference",
            ResultsKind::Pairs,
            "0\t0\r\nx\t4\r\n0\t0\r\n3\ty\r\nu\t0\r\n3\tv\r\n",
            {{"1", "0", "0", "x", "4", "", "4", "4", Note(RowNote::DxSkipped)},
             {"2", "0", "0", "3", "y", "3", "", "3", Note(RowNote::DySkipped)},
             {"3", "u", "0", "3", "v", "", "", "0",
              Note(RowNote::DxDySkipped)}}},
        LeftOutCase{"RemovedFinalBreakLeavesTheLastPairOut",
                    ResultsKind::Pairs,
                    "0\t0\r\n3\t4",
                    {{"", "0", "0", "3", "4", "", "", "",
                      Note(RowNote::NoFinalBreak)}}},
        LeftOutCase{
            "LonePointWithoutItsBreak",
            ResultsKind::Pairs,
            "5\t6",
            {{"", "5", "6", "", "", "", "", "", Note(RowNote::NoPartner)}}},
        LeftOutCase{"TrailingEmptyLineIsNoRow",
                    ResultsKind::Pairs,
                    "0\t0\r\n3\t4\r\n\r\n",
                    {{"1", "0", "0", "3", "4", "3", "4", "5", kNone}}},
        LeftOutCase{"EmptyListHasNoRows", ResultsKind::Pairs, "", {}}),
    [](const auto& info) { return info.param.name; });

// With comma input and point groups, "1.000,50" is 1000.50 and " 2,5 " loses its blanks, and each
// cell is written with the output's separator. 1,23E+02 is 123, so dy = 123 - 2.5 = 120.5, and the
// length is sqrt(1.25² + 120.5²) ≈ 120.5065, shown unrounded.
TEST(ResultsTableTest, NumbersStandAsTypedWithTheOutputsSeparator) {
  const ResultsTable table(ResultsKind::Pairs,
                           "1.000,50\t 2,5 \r\n1.001,75\t1,23E+02\r\n", ',');
  EXPECT_EQ(CellsOf(table, '.'),
            (Rows{{"1", "1000.50", "2.5", "1001.75", "1.23E+02", "1.25",
                   "120.5", "120.506483228082", kNone}}));
  EXPECT_EQ(table.Cell(0, 1, ','), "1000,50");
  EXPECT_EQ(table.Cell(0, 5, ','), "1,25");
}

TEST(ResultsTableTest, DifferencesHaveTheDecimalsOfTheirFields) {
  // In binary 58.10 - 57.87 is 0.23000000000000398, and 1.5E-03 - 1E-03
  // is 0.0005000000000000001.
  const ResultsTable table(ResultsKind::Pairs,
                           "58.10\t1E-03\r\n57.87\t1.5E-03\r\n"
                           "0.1\t2E+03\r\n0.3\t7.25E+03\r\n",
                           '.');
  // Differences are second point minus first, rounded to the most decimals of their two fields,
  // without trailing zeros (3.00 - 0.00 shows 3). Here 58.10 and 57.87 give -0.23, 0.001 and
  // 0.0015 give 0.0005, 0.1 and 0.3 give 0.2, and 2E+03 and 7.25E+03 give 5250.
  EXPECT_EQ(table.Cell(0, 5, '.'), "-0.23");
  EXPECT_EQ(table.Cell(0, 6, '.'), "0.0005");
  EXPECT_EQ(table.Cell(1, 5, '.'), "0.2");
  EXPECT_EQ(table.Cell(1, 6, '.'), "5250");
}

TEST(ResultsTableTest, TiltFactorAddsCompensatedDyBesideTheRawOne) {
  // Factor 2.0 gives a compensated dy of 4 × 2 = 8 in column 7, so a tilted table has ten columns.
  const ResultsTable table(ResultsKind::Pairs, "0\t0\r\n3\t4\r\n", '.', 2.0);
  EXPECT_EQ(table.columns()[7], ResultsColumn::DyCompensated);
  EXPECT_EQ(CellsOf(table),
            (Rows{{"1", "0", "0", "3", "4", "3", "4", "8", "5", kNone}}));
  // The length stays the uncompensated one, as in the statistics.
  EXPECT_EQ(ResultsTable(ResultsKind::Pairs, "0\t0\r\n3\t4\r\n", '.')
                .columns()
                .size(),
            9u);
}

TEST(ResultsTableTest, TheListOnScreenCarriesItsTiltFactor) {
  const PointList list{"0\t0\r\n3\t4\r\n", ""};
  TiltCompensation tilt{false, "30", ""};
  // With semModus off, the 30 degree angle gives no factor and no extra column.
  EXPECT_EQ(ResultsOf(ResultsKind::Pairs, list, tilt, '.').columns().size(),
            9u);
  tilt.semModus = true;
  EXPECT_EQ(ResultsOf(ResultsKind::Pairs, list, tilt, '.').Cell(0, 7, '.'),
            "8.00021398097721");  // 4 / sin(30 * 2 * 3.1415 / 360)
  tilt.txtWinkel = "0";           // no factor: the statistics leave y alone too
  EXPECT_EQ(ResultsOf(ResultsKind::Pairs, list, tilt, '.').columns().size(),
            9u);
}

// 1e308 - (-1e308) exceeds the double range, so dx and the length both show #NUM.
TEST(ResultsTableTest, UnrepresentableDifferenceShowsAsNum) {
  const ResultsTable table(ResultsKind::Pairs, "-1e308\t0\r\n1e308\t0\r\n",
                           '.');
  EXPECT_EQ(table.Cell(0, 5, '.'), "#NUM");
  EXPECT_EQ(table.Cell(0, 7, '.'), "#NUM");
}

}  // namespace
}  // namespace mnx
