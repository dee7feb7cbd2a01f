/*
 * Checks that text stored with CRLF line ends converts to the LF form the list box shows, and that
 * the list box's text converts back, one table row per case.
 */
#include "documents/line_ends.h"

#include <gtest/gtest.h>

#include <string>

namespace mnx {
namespace {

struct LineEndCase {
  std::string name;
  std::string crlf;  // as the list keeps it
  std::string lf;    // as the list box shows it
  std::string back;  // the list box's text read back
};

class LineEnds : public testing::TestWithParam<LineEndCase> {};

TEST_P(LineEnds, ConvertBothWays) {
  const LineEndCase& c = GetParam();
  EXPECT_EQ(WithLfLineEnds(c.crlf), c.lf);
  // The rows expect an LF that already follows a CR to gain no second CR, so "a\r\r\n" shows as
  // "a\r\n" and reads back as "a\r\n", not as the stored text.
  EXPECT_EQ(WithCrLfLineEnds(c.lf), c.back);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineEnds,
    testing::Values(
        LineEndCase{"Empty", "", "", ""},
        LineEndCase{"Points", "1\t2\r\n3\t4\r\n", "1\t2\n3\t4\n",
                    "1\t2\r\n3\t4\r\n"},
        LineEndCase{"LastLineWithoutEnd", "1\r\n2", "1\n2", "1\r\n2"},
        LineEndCase{"EmptyLines", "\r\n\r\n", "\n\n", "\r\n\r\n"},
        LineEndCase{"LoneCrStays", "a\rb\r\n", "a\rb\n", "a\rb\r\n"},
        LineEndCase{"CrBeforeCrLf", "a\r\r\n", "a\r\n", "a\r\n"},
        LineEndCase{"LoneLfGainsItsCr", "a\nb", "a\nb", "a\r\nb"}),
    [](const testing::TestParamInfo<LineEndCase>& info) {
      return info.param.name;
    });

}  // namespace
}  // namespace mnx
