#include "i18n/language_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
  EXPECT_EQ(blank.text, "\r\n\t");

  EXPECT_EQ(LanguageFileProblem(LanguageFileState::Missing),
            "Language file not found");
  EXPECT_EQ(LanguageFileProblem(LanguageFileState::Empty),
            "Language File empty");
  EXPECT_FALSE(LanguageFileProblem(LanguageFileState::Unreadable).empty());
  EXPECT_TRUE(LanguageFileProblem(LanguageFileState::Read).empty());
}

TEST(MeldungLaden, ReadsTheFileAfreshAtEachLookup) {
  TempFolder folder("mnx_language_");
  const std::string path = folder.Write("Sprachen.txt", "[k]\tone\tEins\r\n");
  EXPECT_EQ(MeldungLaden(path, "[k]", 1), "Eins");
  folder.Write("Sprachen.txt", "[k]\tone\tZwei\r\n");
  EXPECT_EQ(MeldungLaden(path, "[k]", 1), "Zwei");
  fs::remove(path);
  EXPECT_EQ(MeldungLaden(path, "[k]", 1), "");
}

TEST(MeldungLaden, ReadsWindowsAndUtf8Files) {
  TempFolder folder("mnx_language_");
  EXPECT_EQ(MeldungLaden(folder.Write("a.txt", "[k]\tx\t\xDC\x62\x65r\r\n"),
                         "[k]", 1),
            "\xC3\x9C"
            "ber");
  EXPECT_EQ(MeldungLaden(folder.Write("b.txt",
                                      "[k]\tx\t\xC3\x9C"
                                      "ber\r\n"),
                         "[k]", 1),
            "\xC3\x9C"
            "ber");
}

TEST(LanguageFilePath, BesideTheProgramOrInItsShareFolder) {
  TempFolder prefix("mnx_install_");
  const std::string bin = prefix / "bin";
  fs::create_directories(bin);
  const std::string beside = bin + "/Sprachen.txt";
  // Neither place holds it: the message names the place beside the program.
  EXPECT_EQ(LanguageFilePath(bin), beside);
  const std::string shared =
      prefix.Write("share/mensurix/Sprachen.txt", "[k]\tx\r\n");
  EXPECT_EQ(LanguageFilePath(bin), shared);
  EXPECT_EQ(LanguageFilePath(bin + "/"), shared);
  prefix.Write("bin/Sprachen.txt", "[k]\tx\r\n");
  EXPECT_EQ(LanguageFilePath(bin), beside);
  // Only a program in a bin folder looks into share.
  prefix.Write("other/share/mensurix/Sprachen.txt", "[k]\tx\r\n");
  EXPECT_EQ(LanguageFilePath(prefix / "other"), prefix / "other/Sprachen.txt");
}

TEST(MenuLanguage, AnIndexWithoutMenuEntryStandsForEnglish) {
  EXPECT_EQ(MenuLanguage(0), 0);
  EXPECT_EQ(MenuLanguage(1), 1);
  for (int index : {2, -1, 99, 65536}) EXPECT_EQ(MenuLanguage(index), 0);
}

class WindowTextsTest : public testing::Test {
 protected:
  TempFolder folder_{"mnx_language_"};
  Localisation sprache_{folder_ / "Sprachen.txt", 0};

  void WriteFile(const std::string& text) {
    folder_.Write("Sprachen.txt", text);
  }
};

constexpr TextRow kRows[] = {
    {"[a]", "cmdA", TextProperty::Caption},
    {"[b]", "txtB", TextProperty::ToolTip},
    {"[a]", "txtC", TextProperty::ToolTip},
};

TEST_F(WindowTextsTest, GivesEveryRowItsTextInTheCurrentLanguage) {
  WriteFile("[a]\tA\tÄ\r\n[b]\tB\tBe\r\n");
  sprache_.SprachIndex = 1;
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
  WriteFile("[a]\tA\r\n");
  sprache_.SprachIndex = 1;
  const TextUpdate update = SpracheEinstellen(sprache_, kRows);
  ASSERT_EQ(update.texts.size(), 3u);
  for (const WindowText& t : update.texts) EXPECT_EQ(t.text, "");
}

TEST_F(WindowTextsTest, AnIndexWithoutMenuEntryShowsEnglish) {
  WriteFile("[a]\tA\tÄ\tthird\r\n");
  for (int index : {2, -1, 99}) {
    sprache_.SprachIndex = index;
    EXPECT_EQ(SpracheEinstellen(sprache_, kRows).texts[0].text, "A") << index;
    EXPECT_EQ(MeldungLaden(sprache_, "[a]"), "A") << index;
  }
}

TEST_F(WindowTextsTest, AFileWithoutTextsChangesNothing) {
  EXPECT_EQ(SpracheEinstellen(sprache_, kRows).problem,
            "Language file not found");
  EXPECT_TRUE(SpracheEinstellen(sprache_, kRows).texts.empty());
  WriteFile("");
  EXPECT_EQ(SpracheEinstellen(sprache_, kRows).problem, "Language File empty");
  EXPECT_TRUE(SpracheEinstellen(sprache_, kRows).texts.empty());
}

TEST_F(WindowTextsTest, BinaryContentGivesTextsWithoutGarbage) {
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 37) & 0xFF);
  WriteFile(bytes + "[a]\tA\tÄ\r\n" + bytes);
  const TextUpdate update = SpracheEinstellen(sprache_, kRows);
  EXPECT_EQ(update.texts[0].text, "A");
  EXPECT_EQ(update.texts[1].text, "") << "missing key";
}

TEST_F(WindowTextsTest, OwnMessagesNeverComeUpEmpty) {
  const Message message{"[m]", "Built in"};
  EXPECT_EQ(MessageText(sprache_, message), "Built in");
  WriteFile("[m]\tEnglish\tDeutsch\r\n");
  sprache_.SprachIndex = 1;
  EXPECT_EQ(MessageText(sprache_, message), "Deutsch");
}

TEST(SpracheAusgewählt, KeepsTheChosenMenuEntry) {
  Localisation sprache;
  SpracheAusgewählt(sprache, 1);
  EXPECT_EQ(sprache.SprachIndex, 1);
  SpracheAusgewählt(sprache, 99);
  EXPECT_EQ(sprache.SprachIndex, 0);
}

}  // namespace
}  // namespace mnx
