#include "shell/desktop_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/file_association.h"
#include "shell/registry_store.h"
#include "temp_folder.h"

namespace mnx {
namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DesktopExecLine, QuotesAndEscapesThePath) {
  for (const auto& [path, exec] :
       std::vector<std::pair<std::string, std::string>>{
           {"/usr/bin/Mensurix", R"("/usr/bin/Mensurix" %f)"},
           {"/opt/my programs/Mensurix", R"("/opt/my programs/Mensurix" %f)"},
           // Quote, backtick and dollar get a backslash, which the key file
           // then doubles; a backslash is doubled twice.
           {"/a\"b`c$d", R"("/a\\"b\\`c\\$d" %f)"},
           {"/a\\b", R"("/a\\\\b" %f)"},
           {"/100%/M", R"("/100%%/M" %f)"},
           {"/a\nb", R"("/a\nb" %f)"}}) {
    EXPECT_EQ(DesktopExecLine(path), exec) << path;
  }
}

struct CommandRun {
  std::string program;
  std::vector<std::string> arguments;
  bool operator==(const CommandRun&) const = default;
};

class DesktopFiles : public testing::Test {
 protected:
  DesktopSide Side() {
    return {folder_ / "data", [this](const std::string& program,
                                     const std::vector<std::string>& args) {
              runs_.push_back({program, args});
            }};
  }
  TempFolder folder_;
  std::vector<CommandRun> runs_;
};

TEST_F(DesktopFiles, WritesEntryAndTypeAndRefreshesOnlyOnChange) {
  const DesktopSide side = Side();
  ASSERT_TRUE(WriteDesktopFiles(side, "/opt/my programs/Mensurix", "mensurix"));

  const std::string entry =
      ReadBytes(side.dataHome + "/applications/mensurix.desktop");
  EXPECT_NE(entry.find("\nExec=\"/opt/my programs/Mensurix\" %f\n"),
            std::string::npos);
  EXPECT_NE(entry.find("\nIcon=mensurix\n"), std::string::npos);
  EXPECT_NE(entry.find("\nMimeType=application/x-mensurix-project;\n"),
            std::string::npos);
  EXPECT_EQ(entry.find('@'), std::string::npos);
  const std::string mime =
      ReadBytes(side.dataHome + "/mime/packages/mensurix.xml");
  EXPECT_NE(mime.find("type=\"application/x-mensurix-project\""),
            std::string::npos);
  EXPECT_NE(mime.find("<glob pattern=\"*.mnx\"/>"), std::string::npos);
  EXPECT_EQ(
      runs_,
      (std::vector<CommandRun>{
          {"update-mime-database", {side.dataHome + "/mime"}},
          {"update-desktop-database", {side.dataHome + "/applications"}}}));

  runs_.clear();
  ASSERT_TRUE(WriteDesktopFiles(side, "/opt/my programs/Mensurix", "mensurix"));
  EXPECT_TRUE(runs_.empty());

  ASSERT_TRUE(WriteDesktopFiles(side, "/elsewhere/Mensurix", "mensurix"));
  EXPECT_EQ(runs_,
            (std::vector<CommandRun>{{"update-desktop-database",
                                      {side.dataHome + "/applications"}}}));
}

TEST_F(DesktopFiles, ARelativeDataFolderIsNotUsed) {
  DesktopSide side = Side();
  side.dataHome = "relative/share";
  EXPECT_FALSE(WriteDesktopFiles(side, "/usr/bin/Mensurix", "mensurix"));
  EXPECT_FALSE(std::filesystem::exists("relative"));
  EXPECT_TRUE(runs_.empty());
}

TEST_F(DesktopFiles, AnUnwritableDataFolderIsReported) {
  std::ofstream(folder_ / "data") << "";  // a file where the folder belongs
  EXPECT_FALSE(WriteDesktopFiles(Side(), "/usr/bin/Mensurix", "mensurix"));
  EXPECT_TRUE(runs_.empty());
}

TEST_F(DesktopFiles, StartupAssociationBringsTheDesktopUpToDate) {
  RegistryStore store(folder_ / "store.txt");
  const DesktopSide side = Side();
  const auto texts = [](std::string_view) { return std::string("done"); };
  DateienVerknüpfen(store, "/opt/m", texts, &side);
  const std::string entry =
      ReadBytes(side.dataHome + "/applications/mensurix.desktop");
  EXPECT_NE(entry.find("\nExec=\"/opt/m/Mensurix\" %f\n"), std::string::npos);
}

// The desktop's own checker, where it is installed.
TEST_F(DesktopFiles, EntryPassesTheDesktopValidator) {
  if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "desktop-file-validate is not installed";
  }
  const DesktopSide side = Side();
  ASSERT_TRUE(WriteDesktopFiles(side, "/opt/my programs/Mensurix", "mensurix"));
  const std::string command = "desktop-file-validate '" + side.dataHome +
                              "/applications/mensurix.desktop'";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace mnx
