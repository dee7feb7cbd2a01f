/*
 * Tests reading and saving through documents/file_io on real files, pipes, links and devices in a
 * temporary folder. DateiLesenSicher is checked for which kinds of path it opens and for its size
 * limit; its text form is checked for conversion to UTF-8. IsOtherThanFile and SaveRefusal are
 * checked as plain decisions. DateiSchreiben is checked for refusing non-files, writing through or
 * replacing links, keeping owner, group and mode, giving new files their permissions, and clearing
 * leftover temporary files. Two tests depend on whether they run as root and skip otherwise.
 */
#include "documents/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace mnx {
namespace {

namespace fs = std::filesystem;

// Root passes permission checks, so the permission and ownership tests need to know whether the
// process is root.
bool IsRoot() { return ::geteuid() == 0; }

// lstat, not stat, so a link would be described itself rather than what it names.
struct stat StatusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status;
}

struct ReadCase {
  std::string name;
  std::string path;  // in the folder below
  // The largest size accepted. A file exactly this long is still read: JustWithinTheLimit reads 3
  // bytes with a limit of 3.
  std::uintmax_t maxBytes;
  ReadFailure failure;
  std::string bytes;
};

class FileReading : public testing::TestWithParam<ReadCase> {};

// A pipe or a device must not be opened at all: reading a pipe would wait
// for a writer for ever, and this test with it.
TEST_P(FileReading, ReadsOnlyRegularFilesWithinTheLimit) {
  const ReadCase& c = GetParam();
  TempFolder folder;
  WriteBytes(folder / "a.mnx", "x\r\n");
  ASSERT_EQ(::mkfifo((folder / "rohr.mnx").c_str(), 0600), 0);
  fs::create_symlink(folder / "rohr.mnx", folder / "link.mnx");
  // Empty and absolute paths are used as given; any other path is taken under the folder.
  const std::string path =
      c.path.empty() || c.path.front() == '/' ? c.path : folder / c.path;
  const FileBytes read = DateiLesenSicher(path, c.maxBytes);
  EXPECT_EQ(read.failure, c.failure);
  EXPECT_EQ(read.bytes, c.bytes);
  // OpenRegularFileForReading returns a non-negative value exactly for the paths whose kind the
  // read accepts, including a file too large for the limit.
  EXPECT_EQ(
      OpenRegularFileForReading(path) >= 0,
      c.failure == ReadFailure::None || c.failure == ReadFailure::TooLarge);
}

// TooLarge comes with no bytes at all, not the first maxBytes. A folder, a pipe, a link to a pipe
// and a device all give NotAFile.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileReading,
    testing::Values(
        ReadCase{"RegularFile", "a.mnx", 100, ReadFailure::None, "x\r\n"},
        ReadCase{"JustWithinTheLimit", "a.mnx", 3, ReadFailure::None, "x\r\n"},
        ReadCase{"BeyondTheLimit", "a.mnx", 2, ReadFailure::TooLarge, ""},
        ReadCase{"Missing", "fehlt.mnx", 100, ReadFailure::Missing, ""},
        ReadCase{"EmptyPath", "", 100, ReadFailure::Missing, ""},
        ReadCase{"Folder", ".", 100, ReadFailure::NotAFile, ""},
        ReadCase{"Pipe", "rohr.mnx", 100, ReadFailure::NotAFile, ""},
        ReadCase{"LinkToAPipe", "link.mnx", 100, ReadFailure::NotAFile, ""},
        ReadCase{"Device", "/dev/zero", 100, ReadFailure::NotAFile, ""}),
    [](const testing::TestParamInfo<ReadCase>& info) {
      return info.param.name;
    });

// The text form drops a leading UTF-8 byte order mark. Bytes that are not UTF-8 are taken one per
// character, so 0xFC becomes the two bytes C3 BC.
TEST(FileReading, TextOfOwnFilesIsEmptyOnAnyFailure) {
  TempFolder folder;
  WriteBytes(folder / "utf8.txt", "\xEF\xBB\xBF[Language]\t1\r\n");
  WriteBytes(folder / "ansi.txt", "K\xFCrve");
  EXPECT_EQ(DateiLesenSicher(folder / "utf8.txt"), "[Language]\t1\r\n");
  EXPECT_EQ(DateiLesenSicher(folder / "ansi.txt"), "K\xC3\xBCrve");
  EXPECT_EQ(DateiLesenSicher(folder / "fehlt.txt"), "");
  // folder / "" names the folder itself, which is not a file, so the result is empty.
  EXPECT_EQ(DateiLesenSicher(folder / ""), "");
  EXPECT_EQ(DateiLesenSicher("/dev/zero"), "");
}

TEST(FileKinds, OnlyExistingNonFilesAreOtherThanFiles) {
  TempFolder folder;
  WriteBytes(folder / "a.bmp", "BM");
  ASSERT_EQ(::mkfifo((folder / "rohr.bmp").c_str(), 0600), 0);
  EXPECT_FALSE(IsOtherThanFile(folder / "a.bmp"));
  // A missing path and an empty path both count as not other than a file.
  EXPECT_FALSE(IsOtherThanFile(folder / "fehlt.bmp"));
  EXPECT_FALSE(IsOtherThanFile(""));
  EXPECT_TRUE(IsOtherThanFile(folder / "rohr.bmp"));
  // The folder itself, named with a trailing separator, is other than a file.
  EXPECT_TRUE(IsOtherThanFile(folder / ""));
  EXPECT_TRUE(IsOtherThanFile("/dev/null"));
}

// NewName, with every flag false, may be saved. Each of the last three cases clears one flag of
// the all-true target and gets its own reason.
struct RefusalCase {
  std::string name;
  SaveTarget target;
  std::string reason;  // empty: the save may go on
};

class SaveDecision : public testing::TestWithParam<RefusalCase> {};

// The decision alone, so that the case of a user without write permission
// is checked even where the tests run as a user who may write anything.
TEST_P(SaveDecision, WritesOnlyNewNamesAndFilesTheUserMayWrite) {
  const RefusalCase& c = GetParam();
  // An absent refusal reads as empty, matching the empty reason of the allowed cases.
  EXPECT_EQ(SaveRefusal(c.target).value_or(""), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SaveDecision,
    testing::Values(RefusalCase{"NewName", {false, false, false, false}, ""},
                    RefusalCase{"WritableFile", {true, true, true, true}, ""},
                    RefusalCase{"NotARegularFile",
                                {true, false, true, true},
                                "Not a regular file, so it is not replaced"},
                    RefusalCase{"ReadOnlyFile",
                                {true, true, false, true},
                                "File is read-only"},
                    RefusalCase{"FileOfSomeoneElse",
                                {true, true, true, false},
                                "No permission to write the file"}),
    [](const testing::TestParamInfo<RefusalCase>& info) {
      return info.param.name;
    });

struct NonFileCase {
  std::string name;
  std::string target;   // what the save is aimed at, in the folder below
  std::string checked;  // what must keep its kind
};

class SaveOverNonFile : public testing::TestWithParam<NonFileCase> {};

// A save through a link to a pipe (or a device) used to put a regular file
// in its place.
TEST_P(SaveOverNonFile, IsRefusedAndLeavesItAlone) {
  const NonFileCase& c = GetParam();
  TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "rohr").c_str(), 0600), 0);
  fs::create_directory(folder / "ordner");
  fs::create_symlink(folder / "rohr", folder / "zum_rohr.mnx");
  fs::create_symlink(folder / "ordner", folder / "zum_ordner.mnx");
  // Mode and inode of what must keep its kind, taken before the save so a replacement would show
  // as a change.
  const struct stat before = StatusOf(folder / c.checked);

  EXPECT_EQ(DateiSchreiben("text", folder / c.target),
            "Not a regular file, so it is not replaced");

  const struct stat after = StatusOf(folder / c.checked);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_ino, before.st_ino);
  // Only the four entries made above remain: no temporary file and no new file.
  EXPECT_EQ(folder.Names().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SaveOverNonFile,
    testing::Values(NonFileCase{"Pipe", "rohr", "rohr"},
                    NonFileCase{"Folder", "ordner", "ordner"},
                    NonFileCase{"LinkToAPipe", "zum_rohr.mnx", "rohr"},
                    NonFileCase{"LinkToAFolder", "zum_ordner.mnx", "ordner"}),
    [](const testing::TestParamInfo<NonFileCase>& info) {
      return info.param.name;
    });

TEST(FileSave, LinkToAFileIsWrittenThrough) {
  TempFolder folder;
  WriteBytes(folder / "echt.mnx", "old");
  fs::create_symlink(folder / "echt.mnx", folder / "link.mnx");
  // std::nullopt means the save went through.
  EXPECT_EQ(DateiSchreiben("new", folder / "link.mnx"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(folder / "link.mnx"));
  EXPECT_EQ(ReadBytes(folder / "echt.mnx"), "new");
}

// The program's own files: whatever a link there names stays as it was.
TEST(FileSave, LinkIsReplacedWhenAskedTo) {
  TempFolder folder;
  WriteBytes(folder / "target.txt", "old");
  fs::create_directories(folder / "folder");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  // Links to a file, a folder, a pipe and nothing at all.
  for (const char* target : {"target.txt", "folder", "pipe", "nothing"}) {
    const std::string link = folder / (std::string(target) + ".link");
    fs::create_symlink(folder / target, link);
    // With AtLink::Replace the link itself becomes a regular file holding the new text, even when
    // it names nothing.
    EXPECT_EQ(DateiSchreiben("new", link, AtLink::Replace), std::nullopt)
        << target;
    EXPECT_FALSE(fs::is_symlink(link)) << target;
    EXPECT_EQ(ReadBytes(link), "new") << target;
  }
  // The targets are unchanged, and the link to nothing did not create "nothing".
  EXPECT_EQ(ReadBytes(folder / "target.txt"), "old");
  EXPECT_TRUE(fs::is_empty(folder / "folder"));
  EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
  EXPECT_FALSE(fs::exists(folder / "nothing"));
}

TEST(FileSave, FileTheUserMayNotWriteIsRefused) {
  if (IsRoot()) {
    GTEST_SKIP() << "running as root, which may write any file whatever its "
                    "permissions, so there is no file root may not write";
  }
  TempFolder folder;
  const std::string path = folder / "fremd.mnx";
  WriteBytes(path, "old");
  // Others may write it, the owner may not.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read |
                            fs::perms::others_read | fs::perms::others_write);
  // Others could write the file, but the owner's own bits apply to this process, so the save is
  // refused.
  EXPECT_EQ(DateiSchreiben("new", path), "No permission to write the file");
  EXPECT_EQ(ReadBytes(path), "old");
}

TEST(FileSave, KeepsModeOwnerAndGroup) {
  if (!IsRoot()) {
    GTEST_SKIP() << "only root may hand a file to another owner, which this "
                    "test needs to see the owner kept";
  }
  TempFolder folder;
  const std::string path = folder / "kurve.mnx";
  WriteBytes(path, "old");
  // Owner and group ids other than root's make it visible whether the saved file kept them.
  ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  EXPECT_EQ(DateiSchreiben("new", path), std::nullopt);
  const struct stat after = StatusOf(path);
  EXPECT_EQ(after.st_uid, 1234u);
  EXPECT_EQ(after.st_gid, 5678u);
  // The mask 07777 keeps only the permission and special bits, leaving out the file type.
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadBytes(path), "new");
}

TEST(FileSave, NewFileTakesTheUsualPermissions) {
  TempFolder folder;
  // Under umask 022 a new file should get 0644, which is 0666 less this mask. The old mask is
  // restored so later tests are unaffected.
  const mode_t mask = ::umask(022);
  EXPECT_EQ(DateiSchreiben("new", folder / "neu.mnx"), std::nullopt);
  ::umask(mask);
  EXPECT_EQ(StatusOf(folder / "neu.mnx").st_mode & 07777, 0644u);
}

// Files of killed saves are cleared away and never keep a save from
// happening; the file of a save still running is left to it.
TEST(FileSave, StaleTemporaryFilesGoAndDoNotBlock) {
  TempFolder folder;
  // Leftovers named like the save's temporary files, here with decimal names and below with a
  // 16-hex-digit name; both kinds must go.
  for (int i = 0; i < 100; ++i) {
    WriteBytes(folder / (".mensurix-save-" + std::to_string(i) + ".tmp"), "x");
  }
  WriteBytes(folder / ".mensurix-save-00c0ffee00c0ffee.tmp", "x");
  const std::string running = folder / ".mensurix-save-0123456789abcdef.tmp";
  WriteBytes(running, "half");
  // An exclusive lock on this file stands for a save still running, so it must survive.
  const int held = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  // A .tmp file without the save prefix must not be touched.
  WriteBytes(folder / "andere.tmp", "not ours");

  EXPECT_EQ(DateiSchreiben("new", folder / "kurve.mnx"), std::nullopt);
  ::close(held);

  std::vector<std::string> names = folder.Names();
  std::sort(names.begin(), names.end());
  // Only the locked temporary file, the foreign file and the saved document remain; the new save's
  // own temporary file is gone too.
  EXPECT_EQ(names,
            (std::vector<std::string>{".mensurix-save-0123456789abcdef.tmp",
                                      "andere.tmp", "kurve.mnx"}));
  EXPECT_EQ(ReadBytes(folder / "kurve.mnx"), "new");
}

}  // namespace
}  // namespace mnx
