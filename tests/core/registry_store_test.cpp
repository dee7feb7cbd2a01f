/*
 * Tests RegistryStore, a file-backed store of registry-style keys and string values, through the
 * reg* helpers and its own Read, Write, Load, DeleteKey and File members. Each test makes a store
 * in a fresh TempFolder, acts on it, and then reads back either from the same object or from a
 * second store opened on the same file. A missing value is always read as a sentinel default.
 * Further tests write store files by hand or damage them, check refused paths and names, bound the
 * file size for deep keys, and fork two processes that write the same file at once.
 */
#include "shell/registry_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/mod_registry.h"
#include "temp_folder.h"

namespace mnx {
namespace {

namespace fs = std::filesystem;

// Every Set call writes under this root, so the table rows read from it unless they test root
// separation.
constexpr RegRoot kClasses = RegRoot::ClassesRoot;
// Sentinel default returned by reads of missing values; no row stores this text.
constexpr std::string_view kNone = "<none>";

struct StoreCase {
  const char* name;
  std::function<void(RegistryStore&)> act;
  RegRoot root;
  std::string path;
  std::string valueName;
  std::string expected;  // kNone when the read must give the default
};

class StoreOperations : public testing::TestWithParam<StoreCase> {};

// The second read opens a new store on the same file, so it shows what the operations left on disk
// rather than in the first object.
TEST_P(StoreOperations, ReadsBackWhatTheOperationsLeft) {
  const StoreCase& c = GetParam();
  TempFolder folder;
  RegistryStore store(RegistryStoreFile(folder.Path()));
  c.act(store);
  EXPECT_EQ(regGetString(store, c.root, c.path, c.valueName, kNone),
            c.expected);
  // Every operation leaves a store that reads back as a whole.
  RegistryStore reopened(store.File());
  EXPECT_EQ(regGetString(reopened, c.root, c.path, c.valueName, kNone),
            c.expected);
}

// Writes a string value under the classes root, so table rows can stay short.
void Set(RegistryStore& s, std::string_view path, std::string_view name,
         std::string_view value) {
  regSetString(s, kClasses, path, name, value);
}

// The zero-byte row builds its string_view with an explicit length of 7. A view made from the bare
// literal would stop at the zero, and the row would pass without testing anything.
INSTANTIATE_TEST_SUITE_P(
    Registry, StoreOperations,
    testing::Values(
        StoreCase{"set_creates_key_and_parents",
                  [](auto& s) { Set(s, "a\\b\\c", "v", "1"); }, kClasses,
                  "a\\b\\c", "v", "1"},
        StoreCase{"parents_exist_without_values",
                  [](auto& s) { Set(s, "a\\b\\c", "v", "1"); }, kClasses,
                  "a\\b", "v", std::string(kNone)},
        StoreCase{"default_value_has_the_empty_name",
                  [](auto& s) { Set(s, "a", "", "d"); }, kClasses, "a", "",
                  "d"},
        StoreCase{"named_value_is_not_the_default",
                  [](auto& s) { Set(s, "a", "v", "1"); }, kClasses, "a", "",
                  std::string(kNone)},
        StoreCase{"second_write_replaces",
                  [](auto& s) {
                    // The second write names the key "A", so replacing the value shows that key
                    // names match without regard to letter case.
                    Set(s, "a", "", "old");
                    Set(s, "A", "", "new");
                  },
                  kClasses, "a", "", "new"},
        StoreCase{"names_ignore_letter_case",
                  [](auto& s) { Set(s, "MnxFile\\Shell", "Val", "1"); },
                  kClasses, "mnxfile\\SHELL", "vAL", "1"},
        StoreCase{"roots_are_separate", [](auto& s) { Set(s, "a", "", "1"); },
                  RegRoot::CurrentUser, "a", "", std::string(kNone)},
        StoreCase{"unknown_root_stores_nothing",
                  [](auto& s) {
                    // A root made from a plain integer; the row expects a later read through the
                    // same root to give the default.
                    regSetString(s, static_cast<RegRoot>(42), "a", "", "1");
                  },
                  static_cast<RegRoot>(42), "a", "", std::string(kNone)},
        StoreCase{"missing_key", [](auto&) {}, kClasses, "nothing\\here", "",
                  std::string(kNone)},
        StoreCase{"line_breaks_tabs_and_backslashes_survive",
                  [](auto& s) { Set(s, "a", "", "x\r\ny\tz\\w\x7f"); },
                  kClasses, "a", "", "x\r\ny\tz\\w\x7f"},
        StoreCase{
            "string_is_cut_at_its_first_zero",
            [](auto& s) { Set(s, "a", "", std::string_view("abc\0def", 7)); },
            kClasses, "a", "", "abc"},
        StoreCase{"delete_removes_a_leaf_key",
                  [](auto& s) {
                    Set(s, "a\\b", "", "1");
                    // The key being deleted has no subkeys.
                    regDeleteKey(s, kClasses, "a\\b");
                  },
                  kClasses, "a\\b", "", std::string(kNone)},
        StoreCase{"delete_leaves_the_parent",
                  [](auto& s) {
                    Set(s, "a", "", "p");
                    Set(s, "a\\b", "", "1");
                    // Only the child is deleted, and the parent's own value must survive.
                    regDeleteKey(s, kClasses, "a\\b");
                  },
                  kClasses, "a", "", "p"},
        StoreCase{"delete_refuses_a_key_with_subkeys",
                  [](auto& s) {
                    Set(s, "a\\b", "", "1");
                    // Deleting "a" while it still holds "a\b" is expected to do nothing, so the
                    // child's value remains.
                    regDeleteKey(s, kClasses, "a");
                  },
                  kClasses, "a\\b", "", "1"},
        StoreCase{"delete_subkeys_first_then_the_key",
                  [](auto& s) {
                    Set(s, "a", "", "p");
                    Set(s, "a\\b", "", "1");
                    regDeleteKey(s, kClasses, "a\\b");
                    // The child goes first, so "a" no longer has subkeys when it is deleted.
                    regDeleteKey(s, kClasses, "a");
                  },
                  kClasses, "a", "", std::string(kNone)},
        StoreCase{"dot_dot_is_just_a_name",
                  [](auto& s) { Set(s, "a\\..\\b", "", "1"); }, kClasses,
                  "a\\..\\b", "", "1"},
        StoreCase{"dot_dot_climbs_nowhere",
                  [](auto& s) { Set(s, "a\\..\\b", "", "1"); }, kClasses, "b",
                  "", std::string(kNone)}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a default argument regGetValue gives the empty text for a missing value; with one it
// gives that default.
TEST(RegistryStore, GetValueGivesTheEmptyTextWithoutDefault) {
  TempFolder folder;
  RegistryStore store(RegistryStoreFile(folder.Path()));
  EXPECT_EQ(regGetValue(store, kClasses, "a", "", REG_SZ), "");
  EXPECT_EQ(regGetValue(store, kClasses, "a", "", REG_SZ, "d"), "d");
}

// Values written by hand into a store file, as another program could.
TEST(RegistryStore, OnlyStringValuesAreReadAndATerminatingZeroIsDropped) {
  TempFolder folder;
  const std::string file = folder / "store.txt";
  // Layout of the hand-written file: a header line, a key line giving the root and path, value
  // lines giving type, name and escaped data, and a closing end line. Fields are separated by
  // tabs.
  WriteBytes(file,
             "Mensurix settings store 1\n"
             "key\tHKEY_CLASSES_ROOT\tk\n"
             "value\t4\tnumber\t\\x01\\x00\\x00\\x00\n"
             "value\t1\tzero\tabc\\x00\n"
             "value\t1\tplain\tabc\n"
             "end\n");
  RegistryStore store(file);
  // The type-4 row is read as missing, even when regGetValue asks for REG_DWORD.
  EXPECT_EQ(regGetString(store, kClasses, "k", "number", "d"), "d");
  EXPECT_EQ(regGetValue(store, kClasses, "k", "number", REG_DWORD, "d"), "d");
  // The trailing escaped zero byte is dropped, so this row reads the same as the plain one.
  EXPECT_EQ(regGetString(store, kClasses, "k", "zero", "d"), "abc");
  EXPECT_EQ(regGetString(store, kClasses, "k", "plain", "d"), "abc");
}

// A path of 1000 components named "a": one plus 999 appended "\a", 1999 bytes in all.
std::string ThousandLevels() {
  std::string path = "a";
  for (int i = 0; i < 999; ++i) path += "\\a";
  return path;
}

class UnusableKeyPath : public testing::TestWithParam<std::string> {};

// "kept" is written first so the test shows that a refused write or delete leaves earlier contents
// intact. The rows cover a leading, trailing or doubled backslash, an embedded zero, a 256-byte
// component and 1000 levels. By contrast, components of 255 bytes are accepted by the deep-key
// test below.
TEST_P(UnusableKeyPath, NeitherReadsNorWritesAndKeepsTheStore) {
  TempFolder folder;
  RegistryStore store(RegistryStoreFile(folder.Path()));
  Set(store, "kept", "", "1");
  Set(store, GetParam(), "", "x");
  regDeleteKey(store, kClasses, GetParam());
  EXPECT_EQ(regGetString(store, kClasses, GetParam(), "", kNone), kNone);
  EXPECT_EQ(regGetString(store, kClasses, "kept", "", kNone), "1");
}

INSTANTIATE_TEST_SUITE_P(Registry, UnusableKeyPath,
                         testing::Values("\\a", "a\\", "a\\\\b",
                                         std::string("a\0b", 3),
                                         std::string(256, 'k'),
                                         ThousandLevels()));

// The zero-bearing name must not be stored, not even cut down to "a".
TEST(RegistryStore, ValueNamesWithZeroAreRefused) {
  TempFolder folder;
  RegistryStore store(RegistryStoreFile(folder.Path()));
  const std::string name("a\0b", 3);
  Set(store, "k", name, "1");
  EXPECT_EQ(regGetString(store, kClasses, "k", name, kNone), kNone);
  EXPECT_EQ(regGetString(store, kClasses, "k", "a", kNone), kNone);
}

struct DamagedCase {
  const char* name;
  std::function<void(const std::string& file)> damage;
};

class DamagedStore : public testing::TestWithParam<DamagedCase> {};

// The inner scope ends the first store's life before the file is damaged. After damage, the old
// key must be gone and a new write must work. The size bound shows the damaged bytes were
// discarded rather than kept, which matters most for the 64 MiB case.
TEST_P(DamagedStore, ReadsAsEmptyAndIsReplacedByAValidOne) {
  TempFolder folder;
  const std::string file = RegistryStoreFile(folder.Path());
  {
    RegistryStore store(file);
    Set(store, "old\\key", "", "before");
    Set(store, "other", "", std::string(200, 'x'));
  }
  GetParam().damage(file);
  RegistryStore store(file);
  EXPECT_EQ(regGetString(store, kClasses, "old\\key", "", kNone), kNone);
  Set(store, "new", "", "after");
  EXPECT_EQ(regGetString(store, kClasses, "new", "", kNone), "after");
  EXPECT_EQ(regGetString(store, kClasses, "old\\key", "", kNone), kNone);
  EXPECT_LT(fs::file_size(file), 1000u);
}

INSTANTIATE_TEST_SUITE_P(
    Registry, DamagedStore,
    testing::Values(
        DamagedCase{"truncated",
                    [](const std::string& f) {
                      const std::string bytes = ReadBytes(f);
                      WriteBytes(f, bytes.substr(0, bytes.size() / 2));
                    }},
        DamagedCase{"cut_at_a_line_end",
                    [](const std::string& f) {
                      const std::string bytes = ReadBytes(f);
                      // The cut falls just before the final end line, so every line is whole but
                      // the end marker is missing.
                      WriteBytes(f, bytes.substr(0, bytes.rfind("end\n")));
                    }},
        DamagedCase{"binary",
                    [](const std::string& f) {
                      WriteBytes(f, std::string("\x89PNG\r\n\x1a\n\0\0", 10));
                    }},
        DamagedCase{"empty", [](const std::string& f) { WriteBytes(f, ""); }},
        DamagedCase{"not_ours",
                    [](const std::string& f) {
                      WriteBytes(f, "[General]\nold\\key=before\n");
                    }},
        DamagedCase{"bad_escape",
                    [](const std::string& f) {
                      std::string bytes = ReadBytes(f);
                      // Replaces the six bytes of "before" with bef, a backslash and q, an escape
                      // the store is expected to reject.
                      bytes.replace(bytes.find("before"), 6, "bef\\q");
                      WriteBytes(f, bytes);
                    }},
        DamagedCase{"huge",
                    [](const std::string& f) {
                      // 64 << 20 is 67,108,864 bytes; resize_file pads the extra length with zero
                      // bytes.
                      fs::resize_file(f, std::uintmax_t{64} << 20);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds depth components of nameBytes copies of letter joined by backslashes, for a length of
// depth*nameBytes + depth-1. For example, Chain(3, 2, 'a') gives "aa\aa\aa".
std::string Chain(int depth, std::size_t nameBytes, char letter) {
  std::string path(nameBytes, letter);
  for (int i = 1; i < depth; ++i) path += "\\" + std::string(nameBytes, letter);
  return path;
}

// Deep keys cost no more room than their paths: a store grows with what is
// put in, not with the square of its depth.
TEST(RegistryStore, DeepKeysTakeRoomInProportionToTheirPaths) {
  for (const auto& [depth, nameBytes] :
       std::vector<std::pair<int, std::size_t>>{
           {1, 1}, {64, 1}, {512, 1}, {512, 255}}) {
    TempFolder folder;
    RegistryStore store(RegistryStoreFile(folder.Path()));
    std::size_t pathBytes = 0;
    for (const char letter : {'a', 'b', 'c'}) {
      const std::string path = Chain(depth, nameBytes, letter);
      Set(store, path, "v", "1");
      // A second value at half depth also gives a middle key its own value; for depth 1, max keeps
      // this at the top key.
      Set(store, Chain(std::max(depth / 2, 1), nameBytes, letter), "", "half");
      pathBytes += path.size();
    }
    // For 512 levels of 255 bytes, each path is 131,071 bytes and the bound is 2*393,213+200 =
    // 786,626. Writing every key's full path would take about 33.6 MB for one chain alone.
    EXPECT_LT(fs::file_size(store.File()), 2 * pathBytes + 200)
        << depth << " levels of " << nameBytes;
    const std::string deepest = Chain(depth, nameBytes, 'b');
    EXPECT_EQ(regGetString(store, kClasses, deepest, "v", kNone), "1");
    // The deepest key has no subkeys, so DeleteKey is expected to report success.
    EXPECT_TRUE(store.DeleteKey(kClasses, deepest));
    EXPECT_EQ(regGetString(store, kClasses, deepest, "v", kNone), kNone);
    if (depth > 2) {
      // The parent of the deleted key is kept, now as a leaf of its own.
      EXPECT_TRUE(store.DeleteKey(kClasses, Chain(depth - 1, nameBytes, 'b')));
    }
  }
}

// The header of the store says a store that cannot be written back is
// replaced; one grown near the size the reader takes would otherwise refuse
// every change for good.
TEST(RegistryStore, AStoreTooLargeToWriteBackIsReplacedByAFreshOne) {
  TempFolder folder;
  const std::string file = RegistryStoreFile(folder.Path());
  // Fifteen values of 1 MiB each make a store file of over 15 MiB, written by hand.
  std::string text = "Mensurix settings store 1\nkey\tHKEY_CURRENT_USER\tbig\n";
  for (int i = 0; i < 15; ++i) {
    text += "value\t1\tv" + std::to_string(i) + "\t" +
            std::string(std::size_t{1} << 20, 'x') + "\n";
  }
  text += "end\n";
  WriteBytes(file, text);
  RegistryStore store(file);
  // First confirms that the reader accepts this large file.
  ASSERT_TRUE(store.Read(RegRoot::CurrentUser, "big", "v0"));

  // Adding another 1 MiB is expected to succeed by starting over. The new value reads back whole,
  // the old key is gone, and the file stays under 2 << 20 = 2,097,152 bytes.
  EXPECT_TRUE(store.Write(RegRoot::CurrentUser, "new", "",
                          {REG_SZ, std::string(std::size_t{1} << 20, 'y')}));
  EXPECT_EQ(store.Read(RegRoot::CurrentUser, "new", "")->data.size(),
            std::size_t{1} << 20);
  EXPECT_FALSE(store.Read(RegRoot::CurrentUser, "big", "v0"));
  EXPECT_LT(fs::file_size(file), std::uintmax_t{2} << 20);
}

TEST(RegistryStore, ALinkAtTheStoreIsReplacedNotWrittenThrough) {
  TempFolder folder;
  const std::string outside = folder.Write("outside.txt", "not the store");
  const std::string file = RegistryStoreFile(folder / "config");
  fs::create_directories(folder / "config");
  // Both the store path and its ".lock" companion are links to the same outside file.
  fs::create_symlink(outside, file);
  fs::create_symlink(outside, file + ".lock");
  RegistryStore store(file);
  Set(store, "a", "", "1");
  EXPECT_EQ(regGetString(store, kClasses, "a", "", kNone), "1");
  // The store path must now be a plain file, and the outside file keeps its text.
  EXPECT_FALSE(fs::is_symlink(file));
  EXPECT_EQ(ReadBytes(outside), "not the store");
}

// Two programs starting at once each associate the type and keep a key of
// their own. Every change is whole: after each round the type has all three
// values of one writer, and no writer's key was lost to the other's change.
TEST(RegistryStore, ConcurrentWritersLeaveACompleteStoreEveryRound) {
  TempFolder folder;
  const std::string file = RegistryStoreFile(folder.Path());
  constexpr int kRounds = 40;
  // Returns 0 or 1 so the result can serve as the child's exit status.
  const auto writer = [&](int who) {
    RegistryStore store(file);
    const std::string me = std::to_string(who);
    for (int round = 0; round < kRounds; ++round) {
      regAssociateFileType(store, "mnx", "/p" + me, "%1", "/icon" + me);
      regSetString(store, RegRoot::CurrentUser, "writer" + me, "",
                   std::to_string(round));
      // All checks read one loaded snapshot, so a half-finished change by the other writer would
      // show up as a mismatch.
      const RegistryTree tree = store.Load();
      const auto get = [&](RegRoot root, std::string_view key) {
        const auto value = tree.Get(root, key, "");
        return value ? value->data : std::string(kNone);
      };
      const std::string command =
          get(kClasses, "mnxfile\\shell\\open\\command");
      // command.substr(2, 1) takes the writer digit from "/p0 %1", so the icon must come from the
      // same writer as the command. The own key must also still hold this round's number.
      const bool complete =
          get(kClasses, ".mnx") == "mnxfile" &&
          (command == "/p0 %1" || command == "/p1 %1") &&
          get(kClasses, "mnxfile\\DefaultIcon") ==
              "/icon" + command.substr(2, 1) &&
          get(RegRoot::CurrentUser, "writer" + me) == std::to_string(round);
      if (!complete) return 1;
    }
    return 0;
  };
  std::vector<pid_t> children;
  for (int who = 0; who < 2; ++who) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit ends the child without running exit handlers, so gtest's state in the parent is not
    // disturbed.
    if (child == 0) ::_exit(writer(who));
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that stopped on a signal or found an incomplete store fails here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  RegistryStore store(file);
  for (const char* who : {"writer0", "writer1"}) {
    // Each writer's last round is kRounds-1 = 39, and neither writer's key was lost.
    EXPECT_EQ(regGetString(store, RegRoot::CurrentUser, who, "", kNone),
              std::to_string(kRounds - 1));
  }
}

TEST(RegistryStore, AStoreThatCannotBeWrittenStaysUnchanged) {
  TempFolder folder;
  // The configuration folder is a file, so no store can be made inside it.
  WriteBytes(folder / "config", "");
  RegistryStore store(RegistryStoreFile(folder / "config"));
  Set(store, "a", "", "1");
  // The write cannot reach the disk, and the read gives the default rather than the value just
  // set.
  EXPECT_EQ(regGetString(store, kClasses, "a", "", kNone), kNone);
}

}  // namespace
}  // namespace mnx
