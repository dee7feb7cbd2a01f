/*
 * Tests the about texts and the search for the manual, reporting what OpenManual does through a
 * fake platform. The Manual fixture creates a bin folder under a temporary prefix as the program
 * folder. FindManual prefers the index.html beside the program to the one under share/doc.
 * OpenManual records either the document it opened or a message naming where the manual belongs,
 * in the chosen language.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fake_platform.h"
#include "help/about_texts.h"
#include "help/manual_location.h"
#include "temp_folder.h"

namespace mnx {
namespace {

namespace fs = std::filesystem;

TEST(AboutTexts, TitleVersionAndDescription) {
  const AboutTexts t =
      LabelAusfüllen("Mensurix", {2, 10, 0}, "Reads numbers off pictures.");
  // The caption joins the title and the version text.
  EXPECT_EQ(t.caption, "Mensurix Version 2.10.0");
  EXPECT_EQ(t.title, "Mensurix");
  EXPECT_EQ(t.version, "Version 2.10.0");
  EXPECT_EQ(t.description, "Reads numbers off pictures.");
}

// An installed program: <prefix>/bin holds it, the manual may lie beside it
// or under <prefix>/share/doc.
class Manual : public testing::Test {
 protected:
  void SetUp() override {
    platform.programFolder = folder / "bin";
    fs::create_directories(platform.programFolder);
  }

  // Writes a small HTML file at the relative path under the prefix and returns its full path.
  std::string Put(const std::string& relative) {
    return folder.Write(relative, "<html></html>");
  }

  TempFolder folder;
  FakePlatform platform;
  Localisation sprache;  // no language file: the built-in texts
};

TEST_F(Manual, BesideTheProgramComesFirst) {
  Put("share/doc/mensurix/manual/index.html");
  const std::string beside = Put("bin/manual/index.html");
  EXPECT_EQ(FindManual(platform.programFolder), fs::path(beside));
}

TEST_F(Manual, InstalledShareFolderIsFound) {
  const std::string installed = Put("share/doc/mensurix/manual/index.html");
  OpenManual(platform, sprache);
  EXPECT_EQ(platform.openedDocuments, std::vector<std::string>{installed});
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Manual, AFolderOfThatNameIsNoManual) {
  // A folder named index.html is not accepted as the manual.
  fs::create_directories(folder / "bin/manual/index.html");
  EXPECT_EQ(FindManual(platform.programFolder), std::nullopt);
}

TEST_F(Manual, MissingManualSaysWhereItBelongs) {
  OpenManual(platform, sprache);
  EXPECT_TRUE(platform.openedDocuments.empty());
  ASSERT_EQ(platform.messages.size(), 1u);
  // The message is the built-in text, a newline, and the path where the manual beside the program
  // belongs.
  EXPECT_EQ(platform.messages[0].text,
            std::string(kManualNotFound.builtIn) + "\n" +
                (fs::path(folder / "bin") / "manual" / "index.html").string());
}

// A relative path would open whatever the working folder holds.
TEST_F(Manual, NoProgramFolderMeansNoManual) {
  Put("bin/manual/index.html");
  platform.programFolder = "";
  OpenManual(platform, sprache);
  EXPECT_TRUE(platform.openedDocuments.empty());
  ASSERT_EQ(platform.messages.size(), 1u);
  // With no program folder, nothing is opened even though a manual exists, and the message names
  // only the relative path.
  EXPECT_EQ(platform.messages[0].text,
            std::string(kManualNotFound.builtIn) + "\nmanual/index.html");
}

TEST_F(Manual, ManualNothingCanOpenIsNamedInTheLanguageChosen) {
  const std::string beside = Put("bin/manual/index.html");
  // A tab-separated line holds the key followed by one text per language; SprachIndex 1 picks the
  // second text.
  sprache.sprachDatei = folder.Write(
      "bin/Sprachen.txt",
      "[Manual not opened]\tNothing opens it:\tNichts öffnet es:\r\n");
  sprache.SprachIndex = 1;
  // The open is still attempted and recorded but reported as failed, so the message names the file
  // in German.
  platform.documentsOpen = false;
  OpenManual(platform, sprache);
  EXPECT_EQ(platform.openedDocuments, std::vector<std::string>{beside});
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Nichts öffnet es:\n" + beside);
}

}  // namespace
}  // namespace mnx
