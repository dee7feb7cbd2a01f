/*
 * Tests for finding the user's and the system's folders from the XDG environment variables, and
 * for moving the settings from an old Mensurix folder into the program's mensurix folder. The
 * tests change the process environment and rely on a case-sensitive file system, since both folder
 * names exist side by side.
 */
#include "shell/user_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace mnx {
namespace {

namespace fs = std::filesystem;

// XDG_CONFIG_HOME is relative and XDG_CACHE_HOME empty, so both are expected to be unset; the
// absolute XDG_DATA_HOME is kept.
TEST(UserFolders, RelativeFolderVariablesAreDropped) {
  ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
  ::setenv("XDG_DATA_HOME", "/absolute/data", 1);
  ::setenv("XDG_CACHE_HOME", "", 1);
  IgnoreRelativeXdgFolders();
  EXPECT_EQ(std::getenv("XDG_CONFIG_HOME"), nullptr);
  EXPECT_STREQ(std::getenv("XDG_DATA_HOME"), "/absolute/data");
  EXPECT_EQ(std::getenv("XDG_CACHE_HOME"), nullptr);
  ::unsetenv("XDG_DATA_HOME");
  // A relative base yields an empty path rather than a folder; an absolute base gets mensurix
  // appended.
  EXPECT_EQ(ProgramConfigFolder("relative/config"), "");
  EXPECT_EQ(ProgramConfigFolder("/home/u/.config"), "/home/u/.config/mensurix");
}

TEST(UserFolders, SystemDataFoldersAreTheAbsoluteEntriesOrTheDefaults) {
  const std::vector<std::string> defaults{"/usr/local/share", "/usr/share"};
  // Null, empty and all-relative lists fall back to the two defaults; otherwise empty and relative
  // entries are skipped, and a trailing slash stays as given.
  EXPECT_EQ(SystemDataFolders(nullptr), defaults);
  EXPECT_EQ(SystemDataFolders(""), defaults);
  EXPECT_EQ(SystemDataFolders("share:rel"), defaults);
  EXPECT_EQ(SystemDataFolders("/opt/share::rel:/usr/share/"),
            (std::vector<std::string>{"/opt/share", "/usr/share/"}));
}

TEST(UserFolders, TheOldFolderMovesIntoTheProgramsFolderOnce) {
  TempFolder config;
  config.Write("Mensurix/Mensurix.ini", "[view]\nmagnifier=true\n");
  config.Write("Mensurix/Settings.txt", "[Language]\t1\r\n");
  config.Write("mensurix/Settings.txt", "[Language]\t0\r\n");
  config.Write("mensurix/registry.txt", "store");

  // Files missing from mensurix are moved over, while the clashing Settings.txt is left in both
  // places.
  MoveOldConfigFolder(config.Path());

  EXPECT_EQ(FileContent(config / "mensurix/Mensurix.ini"),
            "[view]\nmagnifier=true\n");
  EXPECT_EQ(FileContent(config / "mensurix/Settings.txt"), "[Language]\t0\r\n");
  EXPECT_EQ(FileContent(config / "mensurix/registry.txt"), "store");
  // What the program's folder held already is not overwritten, and the old
  // copy is not thrown away either.
  EXPECT_EQ(FileContent(config / "Mensurix/Settings.txt"), "[Language]\t1\r\n");
  EXPECT_FALSE(fs::exists(config / "Mensurix/Mensurix.ini"));

  // Once the clashing file is gone, a second move leaves the old folder empty, and it is removed.
  fs::remove(config / "Mensurix/Settings.txt");
  MoveOldConfigFolder(config.Path());
  EXPECT_FALSE(fs::exists(config / "Mensurix"));
  EXPECT_TRUE(fs::exists(config / "mensurix/Mensurix.ini"));
}

}  // namespace
}  // namespace mnx
