/*
 * Checks how FormatNumber writes a double under a pattern of 0 and # placeholders, a decimal
 * point, E or e exponent markers, percent and literal text, using the given decimal separator. The
 * groups of rows cover placeholders, rounding, negatives, scientific form, percent and literals,
 * the empty pattern's general form, and values that cannot be written. The last tests bound the
 * text's length for extreme patterns and values.
 */
#include "measure/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace mnx {
namespace {

// One row holds the value, the pattern and separator handed to FormatNumber, and the exact text
// expected.
struct FormatCase {
  const char* name;
  double value;
  const char* pattern;
  char separator;
  const char* expected;
};

class Format : public testing::TestWithParam<FormatCase> {};

TEST_P(Format, WritesTheValue) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatNumber(c.value, c.pattern, c.separator), c.expected);
}

// Each row's name becomes its test name, so a name must be a valid test identifier.
std::string RowName(const testing::TestParamInfo<FormatCase>& info) {
  return info.param.name;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTiniest = std::numeric_limits<double>::denorm_min();

// Surplus whole digits go before the first placeholder, so 123456 under "00-000" becomes
// "123-456". A # omits a zero whole part and trailing fraction zeros, but a 0 after a # in the
// fraction fixes the decimals up to it, so "0.#0#" writes 1.5 as "1.50".
INSTANTIATE_TEST_SUITE_P(
    Placeholders, Format,
    testing::Values(
        FormatCase{"ZeroPadsTheFraction", 0.5, "0.00", '.', "0.50"},
        FormatCase{"CommaSeparator", 0.5, "0.00", ',', "0,50"},
        FormatCase{"ZeroPadsTheWholePart", 5, "000", '.', "005"},
        FormatCase{"ExtraWholeDigitsBeforeFirstPlaceholder", 1234.5, "0.0", '.',
                   "1234.5"},
        FormatCase{"ExtraDigitsKeepLiteralsInPlace", 123456, "00-000", '.',
                   "123-456"},
        FormatCase{"HashWholeOmitsZeroWholePart", 0.5, "#.00", '.', ".50"},
        FormatCase{"HashWholeShowsNonzeroWholePart", 12.5, "##.00", '.',
                   "12.50"},
        FormatCase{"HashFractionDropsTrailingZeros", 1.5, "0.###", '.', "1.5"},
        FormatCase{"HashFractionShowsNeededDigits", 1.25, "0.##", '.', "1.25"},
        FormatCase{"HashFractionOfWholeNumberKeepsPoint", 2, "0.##", '.', "2."},
        FormatCase{"ZeroAfterHashFixesTheDecimals", 1.5, "0.#0#", '.', "1.50"},
        FormatCase{"PointWithoutPlaceholdersRoundsToWhole", 2.7, "0.", ',',
                   "3,"},
        FormatCase{"NoWholePlaceholderDigitsBeforePoint", 12.5, ".00", '.',
                   "12.50"},
        FormatCase{"SecondPointIsLiteral", 1.5, "0.0.", ',', "1,5."}),
    RowName);

// Rounding to the pattern's decimals can carry into the whole part, so 9.996 gives "10.00". Under
// "#", 0.3 rounds to 0, and # shows no zero, so the text is empty.
INSTANTIATE_TEST_SUITE_P(
    Rounding, Format,
    testing::Values(
        FormatCase{"RoundsUpToTheDecimals", 2.345678, "0.00", '.', "2.35"},
        FormatCase{"RoundsDownToTheDecimals", 2.344, "0.00", '.', "2.34"},
        FormatCase{"CarryReachesTheWholePart", 9.996, "0.00", '.', "10.00"},
        FormatCase{"RoundsToWhole", 2.7, "0", '.', "3"},
        FormatCase{"HashRoundingToZeroPrintsNothing", 0.3, "#", '.', ""}),
    RowName);

// The minus goes before everything, literals too, and only when the written digits are not all
// zero: -0.001 rounds to "0.00" without it, while -0.25 keeps it as "-.25".
INSTANTIATE_TEST_SUITE_P(
    Negatives, Format,
    testing::Values(
        FormatCase{"LeadingMinus", -1.5, "0.00", '.', "-1.50"},
        FormatCase{"MinusBeforeLiterals", -3, "x = 0", '.', "-x = 3"},
        FormatCase{"RoundingToZeroDropsMinus", -0.001, "0.00", '.', "0.00"},
        FormatCase{"NegativeZeroHasNoMinus", -0.0, "0.00", '.', "0.00"},
        FormatCase{"SmallNegativeFractionKeepsMinus", -0.25, "#.00", '.',
                   "-.25"},
        FormatCase{"NegativeScientific", -123.4, "0.00E+00", '.', "-1.23E+02"}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    Scientific, Format,
    testing::Values(
        FormatCase{"UpperCaseWithSign", 123.4, "0.00E+00", '.', "1.23E+02"},
        FormatCase{"LowerCaseOneExponentDigit", 123.4, "0.00e+0", '.',
                   "1.23e+2"},
        FormatCase{"CommaSeparator", 123.4, "0.00E+00", ',', "1,23E+02"},
        FormatCase{"NegativeExponent", 0.001234, "0.00E+00", '.', "1.23E-03"},
        FormatCase{"MinusMarkerHidesPlusSign", 123.4, "0.00E-00", '.',
                   "1.23E02"},
        FormatCase{"MinusMarkerShowsMinusSign", 0.001234, "0.00e-00", '.',
                   "1.23e-03"},
        FormatCase{"ZeroHasExponentZero", 0, "0.00E+00", '.', "0.00E+00"},
        FormatCase{"RoundingCarriesIntoExponent", 9.999, "0.00E+00", '.',
                   "1.00E+01"},
        FormatCase{"ExponentWiderThanPlaceholders", 1e200, "0.0E+0", '.',
                   "1.0E+200"},
        FormatCase{"HashExponentStillShowsADigit", 5, "0E+#", '.', "5E+0"},
        FormatCase{"TwoWholeZerosTwoMantissaDigits", 123.4, "00.0E+0", '.',
                   "12.3E+1"},
        FormatCase{"HashFractionInMantissa", 100, "0.##E+00", '.', "1.E+02"},
        FormatCase{"LiteralAfterExponent", 1500, "0.0E+0 m", '.', "1.5E+3 m"},
        FormatCase{"LaterMarkersAreLiteral", 1500, "0.0E+0E+", '.', "1.5E+3E+"},
        FormatCase{"EWithoutPlaceholdersIsLiteral", 2, "0 E+x", '.', "2 E+x"},
        FormatCase{"TiniestValue", kTiniest, "0.00E+00", '.', "4.94E-324"}),
    RowName);

// A % multiplies the value by 100 even with no placeholder, and multi-byte literal text passes
// through unchanged while the separator replaces the pattern's point.
INSTANTIATE_TEST_SUITE_P(
    PercentAndLiterals, Format,
    testing::Values(
        FormatCase{"PercentMultipliesBy100", 0.256, "0.0%", '.', "25.6%"},
        FormatCase{"PercentNegative", -0.5, "0%", '.', "-50%"},
        FormatCase{"PercentWithoutPlaceholders", 0.5, "%", '.', "50%"},
        FormatCase{"LiteralsPassUnchanged", 3.5, "0.0 mm", '.', "3.5 mm"},
        FormatCase{"MultiByteLiterals", 2.5, "0.0 µm²", ',', "2,5 µm²"},
        FormatCase{"OnlyLiteralsWithZero", 0, "abc", '.', "abc"}),
    RowName);

// An empty pattern writes a general form of at most 15 significant digits, so 0.1 + 0.2 gives
// "0.3". Large and small magnitudes switch to an E form with a signed exponent of at least two
// digits: 1e20 gives "1E+20" and 1.5e-7 gives "1,5E-07".
INSTANTIATE_TEST_SUITE_P(
    EmptyPattern, Format,
    testing::Values(
        FormatCase{"Fraction", 1.5, "", '.', "1.5"},
        FormatCase{"CommaSeparator", 1.5, "", ',', "1,5"},
        FormatCase{"WholeNumber", 100, "", '.', "100"},
        FormatCase{"Negative", -2.25, "", '.', "-2.25"},
        FormatCase{"Zero", 0, "", '.', "0"},
        FormatCase{"NegativeZero", -0.0, "", '.', "0"},
        FormatCase{"FifteenSignificantDigits", 0.1 + 0.2, "", '.', "0.3"},
        FormatCase{"LargeMagnitudeScientific", 1e20, "", '.', "1E+20"},
        FormatCase{"SmallMagnitudeScientific", 1.5e-7, "", ',', "1,5E-07"},
        FormatCase{"LongNumberRoundsToFifteenDigits", 123456789012345678.0, "",
                   '.', "1.23456789012346E+17"}),
    RowName);

// Infinities and NaN give "#NUM" under any pattern, and so does a percent whose hundredfold value
// overflows, as it does for 1e308.
INSTANTIATE_TEST_SUITE_P(
    Unrepresentable, Format,
    testing::Values(
        FormatCase{"PositiveInfinity", kInf, "0.00", '.', "#NUM"},
        FormatCase{"NegativeInfinity", -kInf, "0.00E+00", '.', "#NUM"},
        FormatCase{"NaN", kNaN, "0.00", '.', "#NUM"},
        FormatCase{"InfinityWithEmptyPattern", kInf, "", '.', "#NUM"},
        FormatCase{"NaNWithEmptyPattern", kNaN, "", '.', "#NUM"},
        FormatCase{"PercentOverflows", 1e308, "0%", '.', "#NUM"}),
    RowName);

// 1e308 is written in full rather than in E form: 309 whole digits plus ".00" make 312 characters.
TEST(FormatLimits, HugeValueWritesAllWholeDigits) {
  const std::string text = FormatNumber(1e308, "0.00", '.');
  ASSERT_EQ(text.size(), 312u);
  EXPECT_EQ(text.substr(0, 4), "1000");
  EXPECT_EQ(text.substr(309), ".00");
}

TEST(FormatLimits, ManyDecimalsPadWithExactDigits) {
  const std::string text =
      FormatNumber(0.5, "0." + std::string(5000, '0'), '.');
  // Fraction zeros are padded out exactly to all 5000 places of the pattern.
  EXPECT_EQ(text, "0.5" + std::string(4999, '0'));
  // # places drop trailing zeros, so the tiniest value stops at its last nonzero digit, long
  // before 5000 places.
  const std::string tiniest =
      FormatNumber(kTiniest, "0." + std::string(5000, '#'), '.');
  EXPECT_EQ(tiniest.substr(0, 8), "0.000000");
  EXPECT_EQ(tiniest.size(), 2u + 1074u);  // 2^-1074 has 1074 decimals
  EXPECT_EQ(tiniest.back(), '5');
}

// Whatever the pattern, the text stays within the pattern's length plus
// the 309 whole digits of the largest double and a sign.
TEST(FormatLimits, AnyPatternGivesABoundedText) {
  // These are long runs of one character and repeated or cut-off exponent markers, each formatted
  // below with huge, tiny, zero and negative values.
  const std::vector<std::string> patterns = {std::string(10000, '0'),
                                             std::string(10000, '#'),
                                             std::string(10000, 'E'),
                                             std::string(10000, '.'),
                                             std::string(10000, '%'),
                                             "0." + std::string(10000, '0'),
                                             std::string(5000, '0') + "E+0",
                                             [] {
                                               // This builds 2000 copies of "0E+0.", in which every
                                               // marker after the first is expected to stay
                                               // literal.
                                               std::string many;
                                               for (int i = 0; i < 2000; ++i)
                                                 many += "0E+0.";
                                               return many;
                                             }(),
                                             "E+",
                                             "e-",
                                             "0E",
                                             "0E+",
                                             ".E-0"};
  for (const std::string& pattern : patterns) {
    for (double value : {1e308, -1e308, 1.0, -0.5, 0.0, kTiniest, 1e-300}) {
      const std::string text = FormatNumber(value, pattern, ',');
      EXPECT_LE(text.size(), pattern.size() + 310)
          << pattern.substr(0, 12) << " " << value;
    }
  }
}

}  // namespace
}  // namespace mnx
