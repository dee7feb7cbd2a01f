/*
 * Pins down, case by case, how LeadingNumber reads the number at the start of a text. It takes
 * decimal notation with an optional sign, point and exponent, and skips blanks anywhere in it.
 * Reading stops at the first character that cannot continue the number, the result is 0 when there
 * is no number, and values outside the double range give infinity or zero. All five tables share
 * one parameterised test and take their names from RowName.
 */
#include "measure/leading_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace mnx {
namespace {

struct LeadingCase {
  // Names the test row; gtest needs it to be unique within a table and made of letters and digits.
  const char* name;
  std::string text;
  double expected;
};

class Leading : public testing::TestWithParam<LeadingCase> {};

TEST_P(Leading, ReadsTheLeadingNumber) {
  const LeadingCase& c = GetParam();
  // Exact equality, so each result must be the correctly rounded double; for example, 2.5e-2 must
  // equal the literal 0.025.
  EXPECT_EQ(LeadingNumber(c.text), c.expected);
}

std::string RowName(const testing::TestParamInfo<LeadingCase>& info) {
  return info.param.name;
}

// Expected result for overflow, carrying the sign the text gives.
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Notation, Leading,
    testing::Values(LeadingCase{"Whole", "42", 42},
                    LeadingCase{"Fraction", "2.5", 2.5},
                    LeadingCase{"FractionWithoutWholePart", ".5", 0.5},
                    LeadingCase{"PointWithoutFraction", "5.", 5},
                    LeadingCase{"Minus", "-3.25", -3.25},
                    LeadingCase{"Plus", "+7", 7},
                    LeadingCase{"UpperCaseExponent", "1E3", 1000},
                    LeadingCase{"LowerCaseExponent", "2.5e-2", 0.025},
                    LeadingCase{"ExponentWithPlus", "1e+2", 100},
                    LeadingCase{"ExponentLeadingZeros", "3e0000002", 300},
                    LeadingCase{"SmallestDenormal", "4.9e-324",
                                std::numeric_limits<double>::denorm_min()}),
    RowName);

// Space, TAB and line feed are skipped even inside the number, so "\t-\n4 . 5" reads -4.5; a
// carriage return ends it, so "1\r2" gives 1.
INSTANTIATE_TEST_SUITE_P(
    Blanks, Leading,
    testing::Values(LeadingCase{"Leading", "  \t12", 12},
                    LeadingCase{"BetweenDigits", "1 2", 12},
                    LeadingCase{"AroundSignAndPoint", "\t-\n4 . 5", -4.5},
                    LeadingCase{"InsideExponent", "1 e - 2", 0.01},
                    LeadingCase{"CarriageReturnStops", "1\r2", 1}),
    RowName);

// What was read before the stop is kept: an exponent letter without digits is dropped, so "1e+"
// gives 1, and "0x10" stops at x after reading 0.
INSTANTIATE_TEST_SUITE_P(
    Stops, Leading,
    testing::Values(LeadingCase{"AtComma", "2,5", 2},
                    LeadingCase{"AtLetters", "12abc", 12},
                    LeadingCase{"AtSecondPoint", "1.2.3", 1.2},
                    LeadingCase{"AtSecondExponent", "1e2e3", 100},
                    LeadingCase{"ExponentWithoutDigits", "1e", 1},
                    LeadingCase{"ExponentSignWithoutDigits", "1e+", 1},
                    LeadingCase{"ExponentFollowedByLetter", "3Ex", 3},
                    LeadingCase{"HexIsNotRead", "0x10", 0}),
    RowName);

// Only one sign is taken, so "+-1" holds no number, and words such as inf and nan are not read.
INSTANTIATE_TEST_SUITE_P(
    NoNumber, Leading,
    testing::Values(
        LeadingCase{"Empty", "", 0}, LeadingCase{"OnlyBlanks", " \t\n", 0},
        LeadingCase{"Letters", "abc", 0}, LeadingCase{"DoubleMinus", "--", 0},
        LeadingCase{"DoubleSignBeforeDigits", "+-1", 0},
        LeadingCase{"LoneMinus", "-", 0}, LeadingCase{"LonePoint", ".", 0},
        LeadingCase{"ExponentWithoutMantissa", "e5", 0},
        LeadingCase{"InfinityWord", "inf", 0}, LeadingCase{"NaNWord", "nan", 0},
        LeadingCase{"LeadingComma", ",5", 0}),
    RowName);

// The exponent counts together with the mantissa's digits: 1 followed by 400 zeros times 10^-50 is
// 10^350 and overflows, while 0.00001e310 is 10^305 and fits.
INSTANTIATE_TEST_SUITE_P(
    Range, Leading,
    testing::Values(
        LeadingCase{"OverflowIsInfinity", "1e999", kInf},
        LeadingCase{"NegativeOverflowIsMinusInfinity", "-1e999", -kInf},
        LeadingCase{"UnderflowIsZero", "1e-999", 0},
        LeadingCase{"NegativeUnderflowIsZero", "-1e-999", 0},
        LeadingCase{"LongWholePartOverflowsDespiteNegativeExponent",
                    "1" + std::string(400, '0') + "e-50", kInf},
        LeadingCase{"LongZeroFractionUnderflowsDespitePositiveExponent",
                    "0." + std::string(400, '0') + "1e50", 0},
        LeadingCase{"SmallMantissaBringsLargeExponentInRange", "0.00001e310",
                    1e305},
        LeadingCase{"TenThousandNines", std::string(10000, '9'), kInf},
        LeadingCase{"TenThousandLetters", std::string(10000, 'x'), 0},
        LeadingCase{"TenThousandDigitsScaledBack",
                    "1" + std::string(9999, '0') + "e-9999", 1},
        LeadingCase{"TenThousandBlanksFirst", std::string(10000, ' ') + "7",
                    7}),
    RowName);

}  // namespace
}  // namespace mnx
