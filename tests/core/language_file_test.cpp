/*
 * Covers the language file from disk to window texts. ReadLanguageFile tells why a file gives no
 * texts, and MeldungLaden looks up one key's column, rereading the file on each call. Files in
 * UTF-8, UTF-16 or single bytes all come out as UTF-8. LanguageFilePath picks the file beside the
 * program or in share/mensurix next to a bin folder, and MenuLanguage turns any index without a
 * menu entry into 0. The WindowTextsTest fixture gives each test its own temporary Sprachen.txt
 * and a Localisation pointing at it, through which SpracheEinstellen fills TextRows and
 * MessageText falls back to built-in text.
 */
#include "i18n/language_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/language_choice.h"
#include "i18n/window_texts.h"
#include "temp_folder.h"

namespace mnx {
namespace {

namespace fs = std::filesystem;

TEST(ReadLanguageFile, TellsWhyAFileGivesNoTexts) {
  TempFolder folder("mnx_language_");
  EXPECT_EQ(ReadLanguageFile(folder / "none.txt").state,
            LanguageFileState::Missing);
  EXPECT_EQ(ReadLanguageFile(folder.Write("empty.txt", "")).state,
            LanguageFileState::Empty);
  // A folder where the file should be cannot be read as one.
  fs::create_directories(folder / "folder.txt");
  EXPECT_EQ(ReadLanguageFile(folder / "folder.txt").state,
            LanguageFileState::Unreadable);
  // Blank lines and TABs normalise to something: the file counts as read.
  const LanguageFile blank =
      ReadLanguageFile(folder.Write("blank.txt", "\r\n\r\n\t\t"));
  EXPECT_EQ(blank.state, LanguageFileState::Read);
  // Here "\r\n\r\n\t\t" comes back as "\r\n\t", one line end and one TAB.
  EXPECT_EQ(blank.text, "\r\n\t");

  EXPECT_EQ(LanguageFileProblem(LanguageFileState::Missing),
            "Language file not found");
  EXPECT_EQ(LanguageFileProblem(LanguageFileState::Empty),
            "Language File empty");
  EXPECT_FALSE(LanguageFileProblem(LanguageFileState::Unreadable).empty());
  // Only the Read state has no problem text; the Unreadable text is checked just for being
  // non-empty.
  EXPECT_TRUE(LanguageFileProblem(LanguageFileState::Read).empty());
}

TEST(MeldungLaden, ReadsTheFileAfreshAtEachLookup) {
  TempFolder folder("mnx_language_");
  const std::string path = folder.Write("Sprachen.txt", "[k]\tone\tEins\r\n");
  // Index 1 takes the column after the first text: for "[k]\tone\tEins", index 0 gives one and
  // index 1 gives Eins.
  EXPECT_EQ(MeldungLaden(path, "[k]", 1), "Eins");
  folder.Write("Sprachen.txt", "[k]\tone\tZwei\r\n");
  // Rewriting the file between calls changes the answer, so no earlier read is reused.
  EXPECT_EQ(MeldungLaden(path, "[k]", 1), "Zwei");
  fs::remove(path);
  // A removed file gives an empty text rather than an error.
  EXPECT_EQ(MeldungLaden(path, "[k]", 1), "");
}

// UTF-16 of an ASCII text: each character followed or preceded by a zero.
std::string Utf16(std::string_view ascii, bool bigEndian) {
  std::string bytes;
  for (const char c : ascii) {
    // Little-endian puts the character first, so "ab" becomes a, 0, b, 0; big-endian puts the zero
    // first.
    bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  }
  return bytes;
}

struct EncodingCase {
  std::string name;
  std::string bytes;
  std::string german;  // the German text of [k], as UTF-8
};

class LanguageFileEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(LanguageFileEncoding, GivesTheTextsAsUtf8) {
  TempFolder folder("mnx_language_");
  const std::string path = folder.Write("Sprachen.txt", GetParam().bytes);
  EXPECT_EQ(MeldungLaden(path, "[k]", 1), GetParam().german);
  // Column 0 is a plain ASCII x in every case, so it shows the line was split at the TABs under
  // each encoding.
  EXPECT_EQ(MeldungLaden(path, "[k]", 0), "x");
}

// "[k] TAB x TAB " and "ber CR LF" around an U with umlaut.
const std::string kHead = "[k]\tx\t";
const std::string kTail = "ber\r\n";
const std::string kUber =
    "\xC3\x9C"
    "ber";

// Every case holds the same line in other bytes and must yield the same UTF-8 text; in the UTF-16
// cases, the non-ASCII character is written as raw bytes between the Utf16 parts.
INSTANTIATE_TEST_SUITE_P(
    Files, LanguageFileEncoding,
    testing::Values(
        EncodingCase{"Windows1252", kHead + "\xDC" + kTail, kUber},
        EncodingCase{"Utf8", kHead + "\xC3\x9C" + kTail, kUber},
        EncodingCase{"Utf8WithByteOrderMark",
                     "\xEF\xBB\xBF" + kHead + "\xC3\x9C" + kTail, kUber},
        EncodingCase{"Utf16LittleEndian",
                     "\xFF\xFE" + Utf16(kHead, false) +
                         std::string("\xDC\0", 2) + Utf16(kTail, false),
                     kUber},
        EncodingCase{"Utf16BigEndian",
                     "\xFE\xFF" + Utf16(kHead, true) +
                         std::string("\0\xDC", 2) + Utf16(kTail, true),
                     kUber},
        // A character beyond the first 65536 comes as a surrogate pair; a
        // lone surrogate and a last odd byte do not break the text.
        EncodingCase{"Utf16SurrogatePair",
                     "\xFF\xFE" + Utf16(kHead, false) + "\x3D\xD8\xC8\xDC" +
                         Utf16("\r\n", false),
                     "\xF0\x9F\x93\x88"},
        EncodingCase{"Utf16LoneSurrogateAndOddByte",
                     "\xFF\xFE" + Utf16(kHead, false) +
                         std::string("\0\xD8", 2) + Utf16("a\r\n", false) +
                         "\x41",
                     "\xEF\xBF\xBD"
                     "a"}),
    [](const testing::TestParamInfo<EncodingCase>& info) {
      return info.param.name;
    });

TEST(LanguageFilePath, BesideTheProgramOrInItsShareFolder) {
  TempFolder prefix("mnx_install_");
  const std::string bin = prefix / "bin";
  fs::create_directories(bin);
  const std::string beside = bin + "/Sprachen.txt";
  // Neither place holds it: the message names the place beside the program.
  EXPECT_EQ(LanguageFilePath(bin), beside);
  const std::string shared =
      prefix.Write("share/mensurix/Sprachen.txt", "[k]\tx\r\n");
  // Once share/mensurix/Sprachen.txt exists next to the bin folder it is chosen, with or without a
  // trailing slash on the program folder.
  EXPECT_EQ(LanguageFilePath(bin), shared);
  EXPECT_EQ(LanguageFilePath(bin + "/"), shared);
  prefix.Write("bin/Sprachen.txt", "[k]\tx\r\n");
  // A file beside the program wins over the shared one when both exist.
  EXPECT_EQ(LanguageFilePath(bin), beside);
  // Only a program in a bin folder looks into share.
  prefix.Write("other/share/mensurix/Sprachen.txt", "[k]\tx\r\n");
  // For a folder not named bin, the answer stays beside it even though other/share/mensurix holds
  // a file.
  EXPECT_EQ(LanguageFilePath(prefix / "other"), prefix / "other/Sprachen.txt");
}

TEST(MenuLanguage, AnIndexWithoutMenuEntryStandsForEnglish) {
  EXPECT_EQ(MenuLanguage(0), 0);
  EXPECT_EQ(MenuLanguage(1), 1);
  // Any index other than 0 and 1, whether negative or large, maps to 0.
  for (int index : {2, -1, 99, 65536}) EXPECT_EQ(MenuLanguage(index), 0);
}

class WindowTextsTest : public testing::Test {
 protected:
  // folder_ is declared before sprache_ and so is built first, which the path in sprache_'s
  // initialiser needs.
  TempFolder folder_{"mnx_language_"};
  // Starts at index 0; tests set SprachIndex before each lookup.
  Localisation sprache_{folder_ / "Sprachen.txt", 0};

  void WriteFile(const std::string& text) {
    folder_.Write("Sprachen.txt", text);
  }
};

// [a] is used by two rows, so one key can give the same text to several controls; [b] sets a
// tooltip.
constexpr TextRow kRows[] = {
    {"[a]", "cmdA", TextProperty::Caption},
    {"[b]", "txtB", TextProperty::ToolTip},
    {"[a]", "txtC", TextProperty::ToolTip},
};

TEST_F(WindowTextsTest, GivesEveryRowItsTextInTheCurrentLanguage) {
  WriteFile("[a]\tA\tÄ\r\n[b]\tB\tBe\r\n");
  sprache_.SprachIndex = 1;
  // Texts come back in row order, one per TextRow, each carrying its control and property.
  const TextUpdate update = SpracheEinstellen(sprache_, kRows);
  EXPECT_TRUE(update.problem.empty());
  ASSERT_EQ(update.texts.size(), 3u);
  EXPECT_EQ(update.texts[0].control, "cmdA");
  EXPECT_EQ(update.texts[0].property, TextProperty::Caption);
  EXPECT_EQ(update.texts[0].text, "Ä");
  EXPECT_EQ(update.texts[1].text, "Be");
  EXPECT_EQ(update.texts[2].control, "txtC");
  EXPECT_EQ(update.texts[2].text, "Ä");
}

TEST_F(WindowTextsTest, AMissingKeyOrColumnGivesAnEmptyText) {
  WriteFile("[a]\tA\r\n[b]\tB\tBe\r\n");
  sprache_.SprachIndex = 1;
  // problem stays empty because at least one row, [b], found a text; [a] lacks column 1 and gets
  // an empty text.
  TextUpdate update = SpracheEinstellen(sprache_, kRows);
  EXPECT_TRUE(update.problem.empty());
  ASSERT_EQ(update.texts.size(), 3u);
  EXPECT_EQ(update.texts[0].text, "") << "no German column";
  EXPECT_EQ(update.texts[1].text, "Be");

  WriteFile("[b]\tB\r\n");
  sprache_.SprachIndex = 0;
  // With only [b] in the file, the row for [a] gets an empty text at index 0.
  update = SpracheEinstellen(sprache_, kRows);
  EXPECT_TRUE(update.problem.empty());
  ASSERT_EQ(update.texts.size(), 3u);
  EXPECT_EQ(update.texts[0].text, "") << "no such key";
  EXPECT_EQ(update.texts[1].text, "B");
}

TEST_F(WindowTextsTest, AnIndexWithoutMenuEntryShowsEnglish) {
  WriteFile("[a]\tA\tÄ\tthird\r\n");
  for (int index : {2, -1, 99}) {
    sprache_.SprachIndex = index;
    // Index 2 would find the line's third text column, yet the result is A, because an index
    // without a menu entry counts as 0.
    EXPECT_EQ(SpracheEinstellen(sprache_, kRows).texts[0].text, "A") << index;
    EXPECT_EQ(MeldungLaden(sprache_, "[a]"), "A") << index;
  }
}

TEST_F(WindowTextsTest, AFileWithoutTextsChangesNothing) {
  struct Case {
    const char* name;
    std::optional<std::string> file;  // nothing: no file at all
    int index;
    std::string problem;
  };
  const std::string noTexts = "Language file holds no texts for this language";
  // The cases run in order on one folder and no case deletes the file, so missing must stay first.
  const Case cases[] = {
      {"missing", std::nullopt, 0, "Language file not found"},
      {"empty", "", 0, "Language File empty"},
      {"none of the keys", "Some other program's list\r\n[z]\tZ\r\n", 0,
       noTexts},
      // UTF-16 without a byte order mark reads as bytes with zeros between
      // them, where no key is found.
      {"UTF-16 without mark", Utf16("[a]\tA\r\n", false), 0, noTexts},
      {"keys without the chosen column", "[a]\tA\r\n[b]\tB\r\n", 1, noTexts},
  };
  for (const Case& c : cases) {
    // A case without a file leaves the folder as it is.
    if (c.file) WriteFile(*c.file);
    sprache_.SprachIndex = c.index;
    const TextUpdate update = SpracheEinstellen(sprache_, kRows);
    EXPECT_EQ(update.problem, c.problem) << c.name;
    // Whenever no row gets a text, texts stays empty and problem names the reason.
    EXPECT_TRUE(update.texts.empty()) << c.name;
  }
}

TEST_F(WindowTextsTest, BinaryContentGivesTextsWithoutGarbage) {
  std::string bytes;
  // 37 is odd, so i * 37 mod 256 runs through all 256 byte values every 256 steps, 16 times in
  // all, including line ends, TABs and zeros.
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 37) & 0xFF);
  WriteFile(bytes + "[a]\tA\tÄ\r\n" + bytes);
  const TextUpdate update = SpracheEinstellen(sprache_, kRows);
  // At index 0, the key line between the binary blocks still yields A, while [b], which is absent,
  // gives an empty text.
  EXPECT_EQ(update.texts[0].text, "A");
  EXPECT_EQ(update.texts[1].text, "") << "missing key";
}

TEST_F(WindowTextsTest, OwnMessagesNeverComeUpEmpty) {
  const Message message{"[m]", "Built in"};
  // Without a file, the Message's own text comes back instead of an empty one.
  EXPECT_EQ(MessageText(sprache_, message), "Built in");
  WriteFile("[m]\tEnglish\tDeutsch\r\n");
  sprache_.SprachIndex = 1;
  EXPECT_EQ(MessageText(sprache_, message), "Deutsch");
}

TEST(SpracheAusgewählt, KeepsTheChosenMenuEntry) {
  Localisation sprache;
  // 1 is kept; 99 has no menu entry and is stored as 0.
  SpracheAusgewählt(sprache, 1);
  EXPECT_EQ(sprache.SprachIndex, 1);
  SpracheAusgewählt(sprache, 99);
  EXPECT_EQ(sprache.SprachIndex, 0);
}

}  // namespace
}  // namespace mnx
