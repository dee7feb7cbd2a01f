#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fake_platform.h"
#include "help/about_texts.h"
#include "help/manual_location.h"

namespace mnx {
namespace {

namespace fs = std::filesystem;

TEST(AboutTexts, TitleVersionAndDescription) {
  std::string asked;
  const AboutTexts t =
      LabelAusfüllen("Mensurix", {2, 10, 0}, [&](std::string_view key) {
        asked = std::string(key);
        return std::string("Reads numbers off pictures.");
      });
  EXPECT_EQ(t.caption, "Mensurix Version 2.10.0");
  EXPECT_EQ(t.title, "Mensurix");
  EXPECT_EQ(t.version, "Version 2.10.0");
  EXPECT_EQ(asked, "[About Decription]");
  EXPECT_EQ(t.description, "Reads numbers off pictures.");
}

TEST(AboutTexts, MissingDescriptionLeavesOnlyItEmpty) {
  for (const TextLookup& lookup :
       {TextLookup{}, TextLookup([](std::string_view) { return ""; })}) {
    const AboutTexts t = LabelAusfüllen("Mensurix", {1, 0, 3}, lookup);
    EXPECT_EQ(t.caption, "Mensurix Version 1.0.3");
    EXPECT_EQ(t.version, "Version 1.0.3");
    EXPECT_EQ(t.description, "");
  }
}

// A program folder with a manual placed where the test asks for it.
class Manual : public testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("mensurix_manual_" +
            std::string(
                testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root / "bin");
  }
  void TearDown() override { fs::remove_all(root); }

  fs::path Put(const fs::path& relative) {
    const fs::path path = root / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "<html></html>";
    return path;
  }

  fs::path root;
  FakePlatform platform;
};

TEST_F(Manual, BesideTheProgramComesFirst) {
  Put("share/doc/mensurix/manual/index.html");
  const fs::path beside = Put("bin/manual/index.html");
  EXPECT_EQ(FindManual(root / "bin"), beside);
}

TEST_F(Manual, InstalledShareFolderIsFound) {
  const fs::path installed = Put("share/doc/mensurix/manual/index.html");
  OpenManual(platform, root / "bin");
  EXPECT_EQ(platform.openedDocuments,
            std::vector<std::string>{installed.string()});
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Manual, AFolderOfThatNameIsNoManual) {
  fs::create_directories(root / "bin/manual/index.html");
  EXPECT_EQ(FindManual(root / "bin"), std::nullopt);
}

TEST_F(Manual, MissingManualSaysWhereItBelongs) {
  OpenManual(platform, root / "bin");
  EXPECT_TRUE(platform.openedDocuments.empty());
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(
      platform.messages[0].text.find((root / "bin/manual/index.html").string()),
      std::string::npos);
}

TEST_F(Manual, ManualNothingCanOpenIsNamedInTheMessage) {
  const fs::path beside = Put("bin/manual/index.html");
  platform.documentsOpen = false;
  OpenManual(platform, root / "bin");
  EXPECT_EQ(platform.openedDocuments.size(), 1u);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].text.find(beside.string()), std::string::npos);
}

}  // namespace
}  // namespace mnx
