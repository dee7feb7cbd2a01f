/*
 * Checks the key-file lookup with table cases: each case runs a raw file text through
 * NormaliseKeyLines, asks SprachenDatenHolen for one column after a key, and compares the result.
 * The cases fix how TAB runs, empty columns, [ENTER] markers, missing line ends, capitals and zero
 * bytes are handled. One more test checks that an overlong text is cut at a character border, and
 * a second table checks that TextErsetzen keeps replacing until the search text is gone.
 */
#include "i18n/text_lookup.h"

#include <gtest/gtest.h>

#include <string>

namespace mnx {
namespace {

struct LookupCase {
  std::string name;
  // Doubled TABs in this text collapse before the lookup, so an empty column vanishes and the next
  // text moves left into it.
  std::string file;  // before normalisation
  std::string key;
  // 0 is the first column after the key and 1 the second; an index past the last column, or below
  // zero, gives an empty string.
  int index;
  std::string expected;
};

class SprachenDatenHolenTable : public testing::TestWithParam<LookupCase> {};

TEST_P(SprachenDatenHolenTable, FindsTheColumnOfTheKey) {
  const LookupCase& c = GetParam();
  EXPECT_EQ(SprachenDatenHolen(c.key, NormaliseKeyLines(c.file),
                               static_cast<std::int16_t>(c.index)),
            c.expected);
}

// One key followed by two columns, with a CR LF line end as in the key file.
const std::string kLine = "[mnuHelp]\t&Help\t&Hilfe\r\n";

// Cases to note: '[k]\t\tDeutsch' puts Deutsch in column 0 and leaves column 1 empty. Only capital
// [ENTER] turns into CR LF. A bare LF does not end a line, so the last column runs on into the
// next key. The first place the key text appears wins, even inside another line's column.
INSTANTIATE_TEST_SUITE_P(
    Lookups, SprachenDatenHolenTable,
    testing::Values(
        LookupCase{"EnglishColumn", kLine, "[mnuHelp]", 0, "&Help"},
        LookupCase{"GermanColumn", kLine, "[mnuHelp]", 1, "&Hilfe"},
        LookupCase{"NoThirdColumn", kLine, "[mnuHelp]", 2, ""},
        LookupCase{"NegativeIndex", kLine, "[mnuHelp]", -1, ""},
        LookupCase{"SeveralTabsLineUp", "[k]\t\t\ta\t\t\tb\r\n", "[k]", 1, "b"},
        LookupCase{"EmptyEnglishColumnShiftsGermanLeft", "[k]\t\tDeutsch\r\n",
                   "[k]", 0, "Deutsch"},
        LookupCase{"EmptyEnglishColumnLeavesNoGerman", "[k]\t\tDeutsch\r\n",
                   "[k]", 1, ""},
        LookupCase{"TextBeforeTheFirstTabIgnored", "[k] remark\ta\tb\r\n",
                   "[k]", 0, "a"},
        LookupCase{"EnterBecomesLineEnd", "[k]\tone[ENTER]two\tb\r\n", "[k]", 0,
                   "one\r\ntwo"},
        LookupCase{"SmallEnterStays", "[k]\tone[enter]two\r\n", "[k]", 0,
                   "one[enter]two"},
        LookupCase{"LastLineWithoutLineEnd", "[a]\tx\r\n[k]\ta\tb", "[k]", 1,
                   "b"},
        LookupCase{"FileEndsAfterKey", "[a]\tx\r\n[k]", "[k]", 0, ""},
        LookupCase{"KeyWithoutTab", "[k]\r\n[a]\tx\r\n", "[k]", 0, ""},
        LookupCase{"OtherCapitalsNotFound", kLine, "[MNUHELP]", 0, ""},
        LookupCase{"MissingKey", kLine, "[mnuAbout]", 0, ""},
        LookupCase{"EmptyKey", kLine, "", 0, ""},
        LookupCase{"EmptyFile", "", "[mnuHelp]", 0, ""},
        LookupCase{"FirstOccurrenceWins",
                   "[x]\tsee [k]\tearlier\r\n[k]\tlater\r\n", "[k]", 0,
                   "earlier"},
        LookupCase{"BlankLinesChangeNothing",
                   "\r\n\r\n[a]\tx\r\n\r\n\r\n" + kLine, "[mnuHelp]", 1,
                   "&Hilfe"},
        LookupCase{"BareLineFeedsRunOnInLastColumn", "[k]\ta\tb\n[l]\tc\td\n",
                   "[k]", 1, "b\n[l]"},
        LookupCase{"BareLineFeedsKeepFirstColumn", "[k]\ta\tb\n[l]\tc\td\n",
                   "[k]", 0, "a"},
        LookupCase{"EnterEverywhere", "[ENTER][k][ENTER]\t[ENTER]\r\n", "[k]",
                   0, "\r\n"},
        LookupCase{"ZeroBytesKeptAsText", std::string("[k]\ta\0b\tc", 9), "[k]",
                   0, std::string("a\0b", 3)}),
    [](const testing::TestParamInfo<LookupCase>& info) {
      // The case name becomes the test name, so each name must be unique and usable as an
      // identifier.
      return info.param.name;
    });

TEST(SprachenDatenHolen, CutsAnOverlongTextOnACharacterBorder) {
  // A damaged file: one line of megabytes behind the key, no TAB or line
  // end after it. Umlauts are two bytes, so the limit falls inside one.
  std::string line = "[k]\tx";
  // 500000 two-byte umlauts put about a million bytes after 'x', far past the limit.
  for (int i = 0; i < 500000; ++i) line += "\xC3\xA4";
  const std::string text = SprachenDatenHolen("[k]", line, 0);
  EXPECT_LE(text.size(), kMaxTextBytes);
  EXPECT_GE(text.size(), kMaxTextBytes - 1);
  // The kept text is 'x' plus whole umlauts, an odd byte count; a cut inside an umlaut would leave
  // an even count. So the text ends one byte short of the limit whenever the limit falls inside a
  // character.
  EXPECT_EQ(text.size() % 2, 1u) << "cut inside a character";
}

struct ReplaceCase {
  std::string name;
  std::string text;
  std::string find;
  std::string replacement;
  std::string expected;
};

class TextErsetzenTable : public testing::TestWithParam<ReplaceCase> {};

TEST_P(TextErsetzenTable, LeavesNoOccurrence) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(TextErsetzen(c.text, c.find, c.replacement), c.expected);
}

// 'aaab' with 'ab' to 'b' goes to 'aab', then 'ab', then 'b'. A replacement that contains the
// search text, like 'a' to 'aa', gets a single pass so it cannot grow without end. An empty search
// text leaves the text as it is.
INSTANTIATE_TEST_SUITE_P(
    Replacements, TextErsetzenTable,
    testing::Values(
        ReplaceCase{"FiveTabsBecomeOne", "a\t\t\t\t\tb", "\t\t", "\t", "a\tb"},
        ReplaceCase{"EmptyLinesCollapse", "a\r\n\r\n\r\n\r\nb", "\r\n\r\n",
                    "\r\n", "a\r\nb"},
        ReplaceCase{"NothingToFind", "abc", "\t\t", "\t", "abc"},
        ReplaceCase{"EmptyFindLeavesText", "abc", "", "x", "abc"},
        ReplaceCase{"GrowingReplacementMakesOnePass", "aa", "a", "aa", "aaaa"},
        ReplaceCase{"ShrinkingRepeatsUntilNoneLeft", "aaab", "ab", "b", "b"},
        ReplaceCase{"OddRunsOfLineEnds", "\r\r\n\r\n\r\n\n\r\n", "\r\n\r\n",
                    "\r\n", "\r\r\n\n\r\n"},
        ReplaceCase{"DoubledUnitAmongOtherText", "x\tab\tab\tab\ty", "\tab\tab",
                    "\tab", "x\tab\ty"}),
    [](const testing::TestParamInfo<ReplaceCase>& info) {
      return info.param.name;
    });

// 16u << 20 is 16,777,216 TABs, and they still collapse to one.
TEST(NormaliseKeyLines, CollapsesLongRunsOfSeparators) {
  // A line of megabytes of TABs still ends up as a single TAB.
  EXPECT_EQ(NormaliseKeyLines("[k]" + std::string(16u << 20, '\t') + "x"),
            "[k]\tx");
  // A doubled CR LF collapses to one, just as the TAB run does.
  EXPECT_EQ(NormaliseKeyLines("\t\t\r\n\r\n"), "\t\r\n");
}

}  // namespace
}  // namespace mnx
