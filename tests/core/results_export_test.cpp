/*
 * Checks ExportText, which writes a ResultsTable as CSV or TSV. Each export starts with a header
 * of the table's column names, followed by one CRLF-ended line per row. Left-out rows show an
 * empty number and their note in words.
 */
#include "results/results_export.h"

#include <gtest/gtest.h>

#include <string>

namespace mnx {
namespace {

TEST(ResultsExportTest, CsvHasAHeaderPointDecimalsAndQuotesWhatNeedsIt) {
  const ResultsTable table(ResultsKind::Points,
                           "1,50\t2,00\r\n\"a\", b\r\n3,25\t4\r\n", ',');
  // CSV turns the comma decimals into points. The tab-less line lands whole in x, and because it
  // holds quotes and a comma, it is quoted with each inner quote doubled.
  EXPECT_EQ(ExportText(table, ExportFormat::Csv, ','),
            "point,x,y,note\r\n"
            "1,1.50,2.00,\r\n"
            ",\"\"\"a\"\", b\",,skipped: not two numbers\r\n"
            "2,3.25,4,\r\n");
}

TEST(ResultsExportTest, TsvKeepsTheRegionalSeparatorAndItsColumns) {
  const ResultsTable table(ResultsKind::Pairs,
                           "0,5\t0\r\n3,5\t4\r\nx\ty\tz\r\n", ',', 2.0);
  EXPECT_EQ(ExportText(table, ExportFormat::Tsv, ','),
            "pair\tx1\ty1\tx2\ty2\tdx\tdy\tdy compensated\tlength\tnote\r\n"
            "1\t0,5\t0\t3,5\t4\t3\t4\t8\t5\t\r\n"
            "\tx\ty\tz\t\t\t\t\t\tskipped: no partner\r\n");
  // A line break inside a field from a hand edit cannot split a line.
  const ResultsTable broken(ResultsKind::Points, "1\t2\r3\r\n", '.');
  EXPECT_EQ(ExportText(broken, ExportFormat::Tsv, '.'),
            "point\tx\ty\tnote\r\n\t1\t2 3\tskipped: not two numbers\r\n");
}

TEST(ResultsExportTest, EmptyListGivesTheHeaderAlone) {
  EXPECT_EQ(ExportText(ResultsTable(ResultsKind::Pairs, "", '.'),
                       ExportFormat::Csv, '.'),
            "pair,x1,y1,x2,y2,dx,dy,length,note\r\n");
}

}  // namespace
}  // namespace mnx
