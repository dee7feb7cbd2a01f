/*
 * Checks ParseRegional, which reads a whole text as a double given the character used as decimal
 * separator, against two tables: rows that must parse to a value and rows that must give no value.
 * Each row carries its own name, the text, the separator and the expected optional result. One
 * parameterized test compares the call's result with that expectation, and RowName turns each
 * row's name into the gtest case name.
 */
#include "measure/regional_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mnx {
namespace {

// One table row; an empty expected means the text must be refused as a whole.
struct RegionalCase {
  const char* name;
  std::string text;
  char separator;
  std::optional<double> expected;
};

class Regional : public testing::TestWithParam<RegionalCase> {};

// EXPECT_EQ on optionals passes when both are empty or both hold equal doubles; the comparison is
// exact, so 0.0123 must parse to exactly the double the literal gives.
TEST_P(Regional, ReadsTheWholeText) {
  const RegionalCase& c = GetParam();
  EXPECT_EQ(ParseRegional(c.text, c.separator), c.expected);
}

// gtest takes this string as the case name, which must be unique and made of letters, digits and
// underscores.
std::string RowName(const testing::TestParamInfo<RegionalCase>& info) {
  return info.param.name;
}

// Short alias so the refused rows stay on one line.
constexpr std::nullopt_t kNone = std::nullopt;

// The other of point and comma acts as a group mark between groups of three digits: "1,234,567.5"
// with '.' gives 1234567.5. Underflow gives 0 while overflow is refused. The long row is "0,"
// followed by 100 zeros and "25", which is 2.5e-101.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Regional,
    testing::Values(
        RegionalCase{"PointDecimal", "2.5", '.', 2.5},
        RegionalCase{"CommaDecimal", "2,5", ',', 2.5},
        RegionalCase{"Whole", "42", ',', 42},
        RegionalCase{"CommaGroupsWithPoint", "1,234,567.5", '.', 1234567.5},
        RegionalCase{"PointGroupsWithComma", "1.234,5", ',', 1234.5},
        RegionalCase{"PointIsDecimalNotGroupWithPoint", "1.234", '.', 1.234},
        RegionalCase{"SurroundingBlanks", " \t-3 ", '.', -3},
        RegionalCase{"Plus", "+4", '.', 4},
        RegionalCase{"FractionWithoutWholePart", ",5", ',', 0.5},
        RegionalCase{"SeparatorWithoutFraction", "5.", '.', 5},
        RegionalCase{"Exponent", "1e3", '.', 1000},
        RegionalCase{"ExponentAfterCommaDecimal", "1,23E-02", ',', 0.0123},
        RegionalCase{"ExponentWithPlus", "2E+2", '.', 200},
        RegionalCase{"UnderflowIsZero", "1e-999", '.', 0.0},
        RegionalCase{"LongTextWithCommaDecimal",
                     "0," + std::string(100, '0') + "25", ',', 2.5e-101}),
    RowName);

// With ',' as separator, "2.5" is refused like "2,5" with '.': a group mark must be followed by
// exactly three digits. Ten thousand nines overflow a double and are refused like "1e999".
INSTANTIATE_TEST_SUITE_P(
    NotNumbers, Regional,
    testing::Values(
        RegionalCase{"Empty", "", '.', kNone},
        RegionalCase{"OnlyBlanks", "  ", '.', kNone},
        RegionalCase{"Letters", "abc", '.', kNone},
        RegionalCase{"LoneMinus", "-", '.', kNone},
        RegionalCase{"LoneSeparator", ",", ',', kNone},
        RegionalCase{"TrailingGarbage", "2.5x", '.', kNone},
        RegionalCase{"BlankInside", "1 000", '.', kNone},
        RegionalCase{"BlankAfterSign", "- 1", '.', kNone},
        RegionalCase{"DoubleSign", "--1", '.', kNone},
        RegionalCase{"OtherDecimalSeparator", "2.5", ',', kNone},
        RegionalCase{"GroupNotOfThree", "2,5", '.', kNone},
        RegionalCase{"FirstGroupTooLong", "1234,567", '.', kNone},
        RegionalCase{"LeadingGroupSeparator", ",100", '.', kNone},
        RegionalCase{"TrailingGroupSeparator", "1,000,", '.', kNone},
        RegionalCase{"DoubledGroupSeparator", "1,,000", '.', kNone},
        RegionalCase{"GroupSeparatorInFraction", "0.123,456", '.', kNone},
        RegionalCase{"SecondDecimalSeparator", "1.2.3", '.', kNone},
        RegionalCase{"ExponentWithoutDigits", "1e", '.', kNone},
        RegionalCase{"ExponentSignWithoutDigits", "1e+", '.', kNone},
        RegionalCase{"ExponentWithoutMantissa", "e5", '.', kNone},
        RegionalCase{"FractionalExponent", "1e5.5", '.', kNone},
        RegionalCase{"InfinityWord", "inf", '.', kNone},
        RegionalCase{"NaNWord", "nan", '.', kNone},
        RegionalCase{"Hex", "0x1A", '.', kNone},
        RegionalCase{"PercentSign", "50%", '.', kNone},
        RegionalCase{"Overflow", "1e999", '.', kNone},
        RegionalCase{"NegativeOverflow", "-1e999", ',', kNone},
        RegionalCase{"TenThousandNinesOverflow", std::string(10000, '9'), '.',
                     kNone}),
    RowName);

}  // namespace
}  // namespace mnx
