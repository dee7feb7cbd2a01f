/*
 * Tests the desktop integration: the Exec line of the desktop entry, written and read back, the
 * entry and MIME type files under a data folder, and the check whether a package already registers
 * the program system-wide. The DesktopFiles fixture builds a DesktopSide from a temporary data
 * folder, one share folder, and a runner that records each command instead of running it. Tests
 * then compare runs_ with the database refreshes they expect. Entry and Started read the written
 * entry back and extract the program its Exec line starts. InstalledProgram adds files laid out as
 * a package installs them, for the start-up path that removes user copies.
 */
#include "shell/desktop_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/file_association.h"
#include "shell/mod_registry.h"
#include "shell/registry_store.h"
#include "temp_folder.h"

namespace mnx {
namespace {

namespace fs = std::filesystem;

struct ExecCase {
  const char* name;
  std::string program;
  std::optional<std::string> exec;  // nothing: no entry can name it
};

class DesktopExec : public testing::TestWithParam<ExecCase> {};

// Quoted only where the format reserves a character; read back by the rules
// the desktop reads it with.
TEST_P(DesktopExec, QuotesOnlyWhatNeedsItAndReadsBack) {
  const ExecCase& c = GetParam();
  // Each expected line must also parse back to the same program, so writing and reading stay
  // inverse; the latin1 and control-character cases must give no line at all.
  EXPECT_EQ(DesktopExecLine(c.program), c.exec);
  if (c.exec) {
    EXPECT_EQ(ExecProgram(*c.exec), c.program);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Entry, DesktopExec,
    testing::Values(
        ExecCase{"plain", "/usr/bin/Mensurix", "/usr/bin/Mensurix %f"},
        ExecCase{"umlaut", "/home/jörg/Mensurix", "/home/jörg/Mensurix %f"},
        ExecCase{"equals_sign", "/opt/a=b/Mensurix", "/opt/a=b/Mensurix %f"},
        ExecCase{"blank", "/opt/my programs/Mensurix",
                 R"("/opt/my programs/Mensurix" %f)"},
        ExecCase{"single_quote", "/opt/it's/Mensurix",
                 R"("/opt/it's/Mensurix" %f)"},
        // Quote, backtick and dollar get a backslash, which the key file
        // then doubles; a backslash is doubled twice.
        ExecCase{"escaped_in_quotes", "/a\"b`c$d", R"("/a\\"b\\`c\\$d" %f)"},
        ExecCase{"backslash", "/a\\b", R"("/a\\\\b" %f)"},
        ExecCase{"percent", "/100%/M", "/100%%/M %f"},
        ExecCase{"percent_and_blank", "/100 %/M", R"("/100 %%/M" %f)"},
        ExecCase{"line_break", "/a\nb", R"("/a\nb" %f)"},
        ExecCase{"latin1", "/caf\xE9/Mensurix", std::nullopt},
        ExecCase{"control_character", "/a\x01z/Mensurix", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopExec, AValueWithoutACompleteFirstWordNamesNoProgram) {
  // The empty value, a value that begins with a blank, and an unclosed quote each give no program.
  for (const char* exec : {"", " %f", "\"/open quote %f"}) {
    EXPECT_EQ(ExecProgram(exec), std::nullopt) << exec;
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
    // dataHome is folder_/data and the only system data folder is folder_/share; the runner
    // captures this, so a side must not be used after its fixture is gone.
    return {folder_ / "data",
            {folder_ / "share"},
            [this](const std::string& program,
                   const std::vector<std::string>& args) {
              runs_.push_back({program, args});
            }};
  }
  std::string Entry() {
    return FileContent(folder_ / "data/applications/mensurix.desktop");
  }
  // The program the entry starts, as the desktop reads it.
  std::string Started() {
    const std::string entry = Entry();
    // 6 is the length of the line break plus "Exec=", so at points at the first character of the
    // value, which runs to the next line break.
    const std::size_t at = entry.find("\nExec=") + 6;
    return ExecProgram(entry.substr(at, entry.find('\n', at) - at))
        .value_or("<none>");
  }
  TempFolder folder_;
  std::vector<CommandRun> runs_;
};

TEST_F(DesktopFiles, WritesEntryAndTypeAndRefreshesOnlyOnChange) {
  const DesktopSide side = Side();
  ASSERT_TRUE(WriteDesktopFiles(side, "/opt/mensurix/Mensurix", "mensurix"));

  const std::string entry = Entry();
  EXPECT_NE(entry.find("\nExec=/opt/mensurix/Mensurix %f\n"),
            std::string::npos);
  EXPECT_NE(entry.find("\nIcon=mensurix\n"), std::string::npos);
  EXPECT_NE(entry.find("\nMimeType=application/x-mensurix-project;\n"),
            std::string::npos);
  EXPECT_EQ(entry.find('@'), std::string::npos);
  const std::string mime =
      FileContent(side.dataHome + "/mime/packages/mensurix.xml");
  EXPECT_NE(mime.find("type=\"application/x-mensurix-project\""),
            std::string::npos);
  EXPECT_NE(mime.find("<glob pattern=\"*.mnx\"/>"), std::string::npos);
  // The first write creates both files, so both databases are refreshed, the MIME database first.
  EXPECT_EQ(
      runs_,
      (std::vector<CommandRun>{
          {"update-mime-database", {side.dataHome + "/mime"}},
          {"update-desktop-database", {side.dataHome + "/applications"}}}));

  runs_.clear();
  // Writing the same content again runs no refresh.
  ASSERT_TRUE(WriteDesktopFiles(side, "/opt/mensurix/Mensurix", "mensurix"));
  EXPECT_TRUE(runs_.empty());

  // Only the entry changes for a new program path, so only the desktop database is refreshed.
  ASSERT_TRUE(WriteDesktopFiles(side, "/elsewhere/Mensurix", "mensurix"));
  EXPECT_EQ(runs_,
            (std::vector<CommandRun>{{"update-desktop-database",
                                      {side.dataHome + "/applications"}}}));
}

// A path that some opener would not read as it stands is started through a
// link of a plain name; a plain path needs none, and an old link goes.
TEST_F(DesktopFiles, APathNotEveryOpenerReadsIsStartedThroughALink) {
  const DesktopSide side = Side();
  const std::string standIn = StandInProgram(side.dataHome);
  for (const std::string folder :
       {"my programs", "100%", "it's", "a=b", "caf\xE9", "tab\there"}) {
    const std::string program = folder_.Write(folder + "/Mensurix", "");
    ASSERT_TRUE(WriteDesktopFiles(side, program, "mensurix")) << folder;
    EXPECT_EQ(Started(), standIn) << folder;
    EXPECT_EQ(fs::read_symlink(standIn), program) << folder;
  }
  const std::string plain = folder_.Write("plain/Mensurix", "");
  ASSERT_TRUE(WriteDesktopFiles(side, plain, "mensurix"));
  EXPECT_EQ(Started(), plain);
  // symlink_status also sees a dangling link, so this checks that the plain path removed the link
  // itself.
  EXPECT_FALSE(fs::exists(fs::symlink_status(standIn)));
}

TEST_F(DesktopFiles, AnIconPathTheEntryCannotHoldIsShownThroughALink) {
  const std::string icon = folder_.Write("caf\xE9/Icons/mnx.png", "");
  ASSERT_TRUE(WriteDesktopFiles(Side(), "/opt/m/Mensurix", icon));
  // The icon link lies under data/mensurix with a png name, and the entry's Icon key holds its
  // absolute path.
  const std::string standIn = folder_ / "data/mensurix/mensurix.png";
  EXPECT_NE(Entry().find("\nIcon=" + standIn + "\n"), std::string::npos);
  EXPECT_EQ(fs::read_symlink(standIn), icon);
}

TEST_F(DesktopFiles, LinksPlantedAtTheFilesAreReplacedNotWrittenThrough) {
  const std::string outside = folder_.Write("outside.txt", "keep");
  const DesktopSide side = Side();
  for (const std::string& file :
       {DesktopEntryFile(side.dataHome), MimeTypeFile(side.dataHome)}) {
    fs::create_directories(fs::path(file).parent_path());
    // A symbolic link pointing at outside.txt is planted at both file places before the write.
    fs::create_symlink(outside, file);
  }
  ASSERT_TRUE(WriteDesktopFiles(side, "/opt/m/Mensurix", "mensurix"));
  // The outside file keeps its content and the entry becomes a regular file, so the write replaced
  // the links rather than following them.
  EXPECT_EQ(FileContent(outside), "keep");
  EXPECT_FALSE(fs::is_symlink(DesktopEntryFile(side.dataHome)));
  EXPECT_EQ(Started(), "/opt/m/Mensurix");
}

TEST_F(DesktopFiles, ARelativeDataFolderIsNotUsed) {
  DesktopSide side = Side();
  side.dataHome = "relative/share";
  // A relative dataHome fails without creating the folder in the working directory and without
  // running any refresh.
  EXPECT_FALSE(WriteDesktopFiles(side, "/usr/bin/Mensurix", "mensurix"));
  EXPECT_FALSE(fs::exists("relative"));
  EXPECT_TRUE(runs_.empty());
}

TEST_F(DesktopFiles, AnUnwritableDataFolderIsReported) {
  // A regular file named data blocks creating the folders, so the write returns false and
  // refreshes nothing.
  folder_.Write("data", "");  // a file where the folder belongs
  EXPECT_FALSE(WriteDesktopFiles(Side(), "/usr/bin/Mensurix", "mensurix"));
  EXPECT_TRUE(runs_.empty());
}

TEST_F(DesktopFiles, StartupAssociationBringsTheDesktopUpToDate) {
  RegistryStore store(folder_ / "store.txt");
  const DesktopSide side = Side();
  // The text callback answers every key with "done".
  const auto texts = [](std::string_view) { return std::string("done"); };
  DateienVerknüpfen(store, "/opt/m", texts, &side);
  // Passing the side lets association with the folder /opt/m also write an entry that starts the
  // program in that folder.
  EXPECT_EQ(Started(), "/opt/m/Mensurix");
}

// The desktop's own checker, where it is installed.
TEST_F(DesktopFiles, EntryPassesTheDesktopValidator) {
  // std::system returns non-zero when the shell finds no validator, and the test is then skipped
  // rather than failed.
  if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "desktop-file-validate is not installed";
  }
  const DesktopSide side = Side();
  // The blank in the path exercises the quoted Exec form.
  ASSERT_TRUE(WriteDesktopFiles(side, "/opt/my programs/Mensurix", "mensurix"));
  const std::string command =
      "desktop-file-validate '" + DesktopEntryFile(side.dataHome) + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

// An installed program whose package put its entry and type where the
// system reads them: <prefix>/bin and <prefix>/share.
class InstalledProgram : public DesktopFiles {
 protected:
  void SetUp() override {
    // The share tree holds the entry and the MIME file as a package places them, and the program
    // sits in the sibling bin folder.
    folder_.Write("share/applications/mensurix.desktop", "[Desktop Entry]\n");
    folder_.Write("share/mime/packages/mensurix.xml", "<mime-info/>");
    program_ = folder_.Write("bin/Mensurix", "");
  }
  std::string bin() { return folder_ / "bin"; }
  std::string program_;
};

TEST_F(InstalledProgram, IsRegisteredOnlyWhereTheSystemReadsBothFiles) {
  const std::string share = folder_ / "share";
  // Registration holds when the sibling share of the program folder is among the share folders,
  // with trailing slashes allowed; another share folder, the share folder given as program folder,
  // an empty folder or a missing MIME file each give false.
  EXPECT_TRUE(RegisteredSystemWide(bin(), {share}));
  EXPECT_TRUE(RegisteredSystemWide(bin() + "/", {"/usr/share", share + "/"}));
  EXPECT_FALSE(RegisteredSystemWide(bin(), {"/usr/share"}));
  EXPECT_FALSE(RegisteredSystemWide(share, {share}));
  EXPECT_FALSE(RegisteredSystemWide("", {share}));
  fs::remove(folder_ / "share/mime/packages/mensurix.xml");
  EXPECT_FALSE(RegisteredSystemWide(bin(), {share}));
}

// Copies the program wrote before the package existed (or by an earlier
// version) would hide the package's own entry and outlive the package.
TEST_F(InstalledProgram, StartupRemovesUserCopiesAndKeepsTheStore) {
  const DesktopSide side = Side();
  const std::string entry = DesktopEntryFile(side.dataHome);
  const std::string mime = MimeTypeFile(side.dataHome);
  folder_.Write("data/applications/mensurix.desktop",
                "[Desktop Entry]\nExec=\"" + program_ + "\" %f\n");
  folder_.Write("data/mime/packages/mensurix.xml",
                "<mime-type type=\"application/x-mensurix-project\">");
  fs::create_directories(fs::path(StandInProgram(side.dataHome)).parent_path());
  fs::create_symlink(program_, StandInProgram(side.dataHome));
  RegistryStore store(folder_ / "store.txt");
  const auto texts = [](std::string_view) { return std::string("done"); };

  // The first start-up returns the callback's text, removes all three copies, refreshes both
  // databases in the order shown, and still writes the open command into the store.
  EXPECT_EQ(DateienVerknüpfen(store, bin(), texts, &side), "done");
  EXPECT_FALSE(fs::exists(entry));
  EXPECT_FALSE(fs::exists(mime));
  EXPECT_FALSE(fs::exists(fs::symlink_status(StandInProgram(side.dataHome))));
  EXPECT_EQ(runs_,
            (std::vector<CommandRun>{
                {"update-desktop-database", {side.dataHome + "/applications"}},
                {"update-mime-database", {side.dataHome + "/mime"}}}));
  EXPECT_EQ(regGetString(store, RegRoot::ClassesRoot,
                         "mnxfile\\shell\\open\\command", "", ""),
            ExpectedOpenCommand(bin()));

  runs_.clear();
  // A second start-up finds nothing to remove, returns nullopt and runs no command.
  EXPECT_EQ(DateienVerknüpfen(store, bin(), texts, &side), std::nullopt);
  EXPECT_FALSE(fs::exists(entry));
  EXPECT_TRUE(runs_.empty());
}

TEST_F(InstalledProgram, AnEntryOfAnotherCopyStaysWithItsType) {
  const DesktopSide side = Side();
  const std::string other = folder_.Write("build/Mensurix", "");
  const std::string entry =
      folder_.Write("data/applications/mensurix.desktop",
                    "[Desktop Entry]\nExec=" + other + " %f\n");
  const std::string mime =
      folder_.Write("data/mime/packages/mensurix.xml",
                    "<mime-type type=\"application/x-mensurix-project\">");
  // The entry names a different program, under build, so RemoveUserCopies keeps both the entry and
  // its MIME file and runs nothing.
  RemoveUserCopies(side, program_);
  EXPECT_TRUE(fs::exists(entry));
  EXPECT_TRUE(fs::exists(mime));
  EXPECT_TRUE(runs_.empty());
}

}  // namespace
}  // namespace mnx
