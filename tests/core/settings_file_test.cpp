/*
 * Tests SettingsLaden and SettingsSpeichern, which read and write the language index as one
 * "[Language]", tab, value line in Settings.txt. The file lives in the program folder or, when
 * that cannot take it, in a copy in the user's folder. Reading returns the index and, where it
 * can, rewrites with index 0 a missing file or a non-empty one whose tag lacks a tab and value.
 * Saving writes only that line, deletes the user's copy once the program file takes the choice
 * again, and returns a message when neither place takes the file.
 */
#include "documents/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "temp_folder.h"

namespace mnx {
namespace {

namespace fs = std::filesystem;

// Marks cases whose file must keep its bytes; these are compared against the case's own file.
constexpr const char* kUnchanged = "<unchanged>";

struct SettingsCase {
  std::string name;
  std::optional<std::string> file;  // nothing: no settings file
  std::int32_t index;
  std::string afterwards;  // the file's bytes after reading, or kUnchanged
};

class SettingsLadenTable : public testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsLadenTable, ReadsTheIndexAndRepairsOnlyWhatLacksAValue) {
  const SettingsCase& c = GetParam();
  TempFolder program("mnx_settings_");
  TempFolder user("mnx_settings_user_");
  const SettingsPlaces places = SettingsPlacesFor(program.Path(), user.Path());
  if (c.file) program.Write("Settings.txt", *c.file);

  EXPECT_EQ(SettingsLaden(places), c.index);
  EXPECT_EQ(FileContent(places.program),
            c.afterwards == kUnchanged ? c.file.value() : c.afterwards);
  // FileContent gives "<missing>" for an absent file, so no table case creates a user's copy.
  EXPECT_EQ(FileContent(places.user), "<missing>");
}

const std::string kZero = "[Language]\t0\r\n";

// The tag is case-sensitive, may be followed by other text, and needs one or more tabs before its
// value. Halves round to even, so 1.5 gives 2 and 0.5 gives 0. "German" gives 0 and 99 is returned
// as read, both without a rewrite. 1e300 does not fit the int32 index and gives 0, and arbitrary
// bytes around the entry do not hide it.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsLadenTable,
    testing::Values(
        SettingsCase{"NoFileIsCreatedWithEnglish", std::nullopt, 0, kZero},
        SettingsCase{"IndexOne", "[Language]\t1\r\n", 1, kUnchanged},
        SettingsCase{"TagWithoutValueRewritten", "[Language]\r\n", 0, kZero},
        SettingsCase{"TagWithoutTabRewritten", "[Language]1\r\n", 0, kZero},
        SettingsCase{"LowerCaseTagNotFound", "[language]\t1\r\n", 0, kZero},
        SettingsCase{"BlankLinesAndDoubleTabs",
                     "\r\n\r\nremark\r\n\r\n[Language]\t\t1\r\n\r\n", 1,
                     kUnchanged},
        SettingsCase{"TextBeforeTheTabIgnored", "[Language] lang\t1", 1,
                     kUnchanged},
        SettingsCase{"ZeroBytesStayEmpty", "", 0, kUnchanged},
        SettingsCase{"HalfUpToEven", "[Language]\t1.5\r\n", 2, kUnchanged},
        SettingsCase{"HalfDownToEven", "[Language]\t0.5\r\n", 0, kUnchanged},
        SettingsCase{"NotANumberIsZero", "[Language]\tGerman\r\n", 0,
                     kUnchanged},
        SettingsCase{"NoMenuEntryKeptAsRead", "[Language]\t99\r\n", 99,
                     kUnchanged},
        SettingsCase{"BeyondAWholeNumberKeepsZero", "[Language]\t1e300\r\n", 0,
                     kUnchanged},
        SettingsCase{"BinaryWithoutTagRewritten",
                     std::string("\0\xFF\x01\t\r\n\x80\xFE", 8), 0, kZero},
        SettingsCase{"BinaryAroundTheEntry",
                     std::string("\0\xFF\r\n[Language]\t1\r\n\x80", 19), 1,
                     kUnchanged}),
    [](const testing::TestParamInfo<SettingsCase>& info) {
      return info.param.name;
    });

TEST(SettingsSpeichern, WritesTheOneLine) {
  TempFolder program("mnx_settings_");
  const SettingsPlaces places = SettingsPlacesFor(program.Path(), "");
  program.Write("Settings.txt", "[Language]\t0\r\nremark\r\n");
  // nullopt means success, and the remark line is not kept.
  EXPECT_EQ(SettingsSpeichern(places, 1), std::nullopt);
  EXPECT_EQ(FileContent(places.program), "[Language]\t1\r\n");
  EXPECT_EQ(SettingsLaden(places), 1);
}

TEST(SettingsSpeichern, OneFolderForBothKeepsTheFile) {
  TempFolder program("mnx_settings_");
  const SettingsPlaces places =
      SettingsPlacesFor(program.Path(), program.Path() + "/.");
  // Both paths name one file, so after saving to the program file, that file must not be deleted
  // as the user's copy.
  EXPECT_EQ(SettingsSpeichern(places, 1), std::nullopt);
  EXPECT_EQ(FileContent(places.program), "[Language]\t1\r\n");
}

TEST(SettingsSpeichern, AReadOnlyProgramFileKeepsTheChoiceInTheUsersCopy) {
  TempFolder program("mnx_settings_");
  TempFolder user("mnx_settings_user_");
  const SettingsPlaces places =
      SettingsPlacesFor(program.Path(), user / "Mensurix");
  program.Write("Settings.txt", "[Language]\r\n");
  // Read-only for everyone, so the program file cannot be rewritten.
  fs::permissions(places.program, fs::perms::owner_read |
                                      fs::perms::group_read |
                                      fs::perms::others_read);

  // The entry lacks its value but the file cannot be repaired.
  EXPECT_EQ(SettingsLaden(places), 0);
  EXPECT_EQ(FileContent(places.program), "[Language]\r\n");
  // The choice goes into the user's copy, which the next reading returns over the valueless
  // program file.
  EXPECT_EQ(SettingsSpeichern(places, 1), std::nullopt);
  EXPECT_EQ(FileContent(places.user), "[Language]\t1\r\n");
  EXPECT_EQ(SettingsLaden(places), 1) << "the next start";

  // Writable again: the program's file takes the choice, the copy goes.
  fs::permissions(places.program, fs::perms::owner_write,
                  fs::perm_options::add);
  EXPECT_EQ(SettingsSpeichern(places, 0), std::nullopt);
  EXPECT_EQ(FileContent(places.program), kZero);
  EXPECT_EQ(FileContent(places.user), "<missing>");
}

TEST(SettingsSpeichern, AProgramFolderThatCannotBeWrittenUsesTheUsersCopy) {
  TempFolder user("mnx_settings_user_");
  const SettingsPlaces places =
      SettingsPlacesFor(user / "no/such/program/folder", user / "config");
  EXPECT_EQ(SettingsLaden(places), 0);
  EXPECT_EQ(FileContent(places.user), kZero) << "created at the first start";
  EXPECT_EQ(SettingsSpeichern(places, 1), std::nullopt);
  EXPECT_EQ(SettingsLaden(places), 1);
}

TEST(SettingsSpeichern, SaysWhyNeitherPlaceTookTheFile) {
  TempFolder folder("mnx_settings_");
  const std::string blocked = folder.Write("file", "");
  // A file where a folder should be: nothing can be written below it.
  const SettingsPlaces places =
      SettingsPlacesFor(blocked + "/program", blocked + "/config");
  // A message is returned and nothing is written, so reading still gives 0.
  EXPECT_NE(SettingsSpeichern(places, 1), std::nullopt);
  EXPECT_EQ(SettingsLaden(places), 0);
}

// A link planted at the settings file would have the program overwrite
// whatever it names.
TEST(SettingsSpeichern, ALinkAtTheFileIsReplacedNotWrittenThrough) {
  TempFolder program("mnx_settings_");
  const std::string outside = program.Write("outside.txt", "keep");
  const SettingsPlaces places = SettingsPlacesFor(program.Path(), "");
  fs::create_symlink(outside, places.program);
  EXPECT_EQ(SettingsSpeichern(places, 1), std::nullopt);
  // The link itself is replaced by a file, and its target keeps "keep".
  EXPECT_FALSE(fs::is_symlink(places.program));
  EXPECT_EQ(FileContent(places.program), "[Language]\t1\r\n");
  EXPECT_EQ(FileContent(outside), "keep");
}

TEST(SettingsLaden, AFileThatCannotBeReadIsLeftAlone) {
  TempFolder program("mnx_settings_");
  fs::create_directories(program / "Settings.txt");
  const SettingsPlaces places = SettingsPlacesFor(program.Path(), "");
  // A folder at the file's path cannot be read, so reading gives 0 and leaves the folder in place.
  EXPECT_EQ(SettingsLaden(places), 0);
  EXPECT_TRUE(fs::is_directory(places.program));
}

}  // namespace
}  // namespace mnx
