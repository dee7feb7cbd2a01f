/*
 * Tests the startup file association, the registration of a single file type and the association
 * form, all against a registry store kept in a file inside a temporary folder. The parameterised
 * cases seed the store with a class, an open command and an icon, may make the store read-only or
 * unreachable, and then call DateienVerknüpfen. Each case checks the message returned and whether
 * the keys now hold this program's values. Further tests cover an empty program folder, escaping
 * in ExpectedOpenCommand, a missing message text, stale named values, where the icon is found, how
 * FileTypeKeysFor normalises extensions, RegisterFileType, and the form's fields and button.
 */
#include "shell/file_association.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "shell/file_association_form.h"
#include "shell/mod_registry.h"
#include "temp_folder.h"

namespace mnx {
namespace {

// Every read and write in these tests goes to the classes root.
constexpr RegRoot kClasses = RegRoot::ClassesRoot;
constexpr std::string_view kCommandKey = "mnxfile\\shell\\open\\command";
// Get returns this default when a value is absent, so an absent value can be told apart from an
// empty one.
constexpr std::string_view kNone = "<none>";

// Reads the value with the empty name under path and gives kNone when it is absent.
std::string Get(const RegistryStore& store, std::string_view path) {
  return regGetString(store, kClasses, path, "", kNone);
}

// English texts only, so a test sees which key was asked for.
std::string English(std::string_view key) {
  // Keys are compared with their brackets included, and any other key gives an empty text.
  if (key == "[File types were associated]") return "associated";
  if (key == "[File types not be associated]") return "not associated";
  return "";
}

// One startup case: what the store holds beforehand, whether it can be written, and what
// DateienVerknüpfen must return and leave behind.
struct StartupCase {
  const char* name;
  std::optional<std::string> registered;  // the open command found
  // When false, the store file is made read-only if it was seeded; otherwise its path is put below
  // a regular file, so the store cannot be created at all.
  bool storeWritable;
  std::optional<std::string> message;  // nothing: no box
  // When true, the extension, command and icon must afterwards hold this program's values. When
  // false, the command must be the one found, or kNone if none was seeded.
  bool rewritten;
  // The class and icon found beside the command; ours unless told.
  std::string cls = "mnxfile";
  // Equals the icon value a rewrite produces for kFolder, so that setting cls or icon alone makes
  // the found association differ from ours.
  std::string icon = "/opt/my programs/Icons/mnx.ico";
};

constexpr std::string_view kFolder = "/opt/my programs";
// The open command expected for kFolder: the quoted program path followed by the quoted
// placeholder.
constexpr std::string_view kOurs = "\"/opt/my programs/Mensurix\" \"%1\"";
constexpr std::string_view kOther = "\"/opt/other/Other\" \"%1\"";

class StartupAssociation : public testing::TestWithParam<StartupCase> {};

TEST_P(StartupAssociation, RewritesOnlyWhenAValueIsNotOurs) {
  const StartupCase& c = GetParam();
  TempFolder folder;
  std::string storeFile = folder / "store.txt";
  // The seeding store's scope ends before the store under test opens the same file.
  if (c.registered) {
    RegistryStore store(storeFile);
    regSetString(store, kClasses, ".mnx", "", c.cls);
    regSetString(store, kClasses, kCommandKey, "", *c.registered);
    regSetString(store, kClasses, "mnxfile\\DefaultIcon", "", c.icon);
    // The file is made read-only only after seeding, so the values are present but cannot be
    // replaced.
    if (!c.storeWritable) {
      std::filesystem::permissions(storeFile,
                                   std::filesystem::perms::owner_read);
    }
  } else if (!c.storeWritable) {
    // A file where the store's folder should be.
    std::ofstream(folder / "blocker") << "";
    // A path below a regular file cannot be created, so nothing can be stored there.
    storeFile = folder / "blocker/store.txt";
  }
  RegistryStore store(storeFile);

  // std::nullopt means no box: the association found already matched and nothing was shown.
  EXPECT_EQ(DateienVerknüpfen(store, kFolder, English, nullptr), c.message);

  if (c.rewritten) {
    EXPECT_EQ(Get(store, ".mnx"), "mnxfile");
    EXPECT_EQ(Get(store, kCommandKey), kOurs);
    EXPECT_EQ(Get(store, "mnxfile\\DefaultIcon"),
              "/opt/my programs/Icons/mnx.ico");
    // A rewrite leaves the class key's own value unset.
    EXPECT_EQ(Get(store, "mnxfile"), kNone);  // no description
  } else {
    // Without a rewrite the command is untouched: the seeded one, or kNone when none was seeded.
    EXPECT_EQ(Get(store, kCommandKey),
              c.registered.value_or(std::string(kNone)));
  }
}

// Where a case gives trailing fields, they override cls and icon. The lambda names each test after
// its case.
INSTANTIATE_TEST_SUITE_P(
    Association, StartupAssociation,
    testing::Values(
        StartupCase{"absent", std::nullopt, true, "associated", true},
        StartupCase{"same_association", std::string(kOurs), true, std::nullopt,
                    false},
        // A start killed, or overtaken by another, before the last value was
        // written leaves the command right and the rest wrong.
        StartupCase{"same_command_other_icon", std::string(kOurs), true,
                    "associated", true, "mnxfile", "old icon"},
        StartupCase{"same_command_other_class", std::string(kOurs), true,
                    "associated", true, "otherfile"},
        StartupCase{"another_program", std::string(kOther), true, "associated",
                    true},
        StartupCase{"unquoted_form_of_ours", "/opt/my programs/Mensurix %1",
                    true, "associated", true},
        StartupCase{"differs_only_in_case",
                    "\"/opt/My Programs/Mensurix\" \"%1\"", true, "associated",
                    true},
        StartupCase{"store_cannot_be_written", std::nullopt, false,
                    "not associated", false},
        // The read-back finds the old command and cannot tell it apart.
        StartupCase{"old_command_stays_in_a_read_only_store",
                    std::string(kOther), false, "associated", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A program that cannot learn its folder would register a path naming
// nothing, or something else.
TEST(StartupAssociation, NoProgramFolderWritesNothingAndSaysSo) {
  TempFolder folder;
  RegistryStore store(folder / "store.txt");
  // The desktop side points into the temporary folder, so any file it wrote would show up in
  // Names.
  const DesktopSide desktop{folder / "data", {}, nullptr};
  EXPECT_EQ(DateienVerknüpfen(store, "", English, &desktop), "not associated");
  // Neither the store file nor anything under data was created.
  EXPECT_TRUE(folder.Names().empty());
}

// The command splits back into the program and the placeholder whatever the
// path holds.
TEST(StartupAssociation, QuotesAndBackslashesInThePathAreEscaped) {
  // Inside the quoted program path, a quote gets a backslash before it and a backslash is doubled.
  EXPECT_EQ(ExpectedOpenCommand("/a\"b"), R"("/a\"b/Mensurix" "%1")");
  EXPECT_EQ(ExpectedOpenCommand("/a\\b"), R"("/a\\b/Mensurix" "%1")");
}

TEST(StartupAssociation, AMissingTextStillGivesTheBox) {
  TempFolder folder;
  RegistryStore store(folder / "store.txt");
  const auto noLanguageFile = [](std::string_view) { return std::string(); };
  // An empty text still yields a message, not std::nullopt, so a box is still shown.
  EXPECT_EQ(DateienVerknüpfen(store, kFolder, noLanguageFile, nullptr), "");
}

TEST(StartupAssociation, RewritingClearsTheOldKeys) {
  TempFolder folder;
  RegistryStore store(folder / "store.txt");
  // These named values must be removed by the rewrite, unlike with RegisterFileType, which keeps
  // them.
  regSetString(store, kClasses, ".mnx", "Content Type", "text/old");
  regSetString(store, kClasses, "mnxfile\\DefaultIcon", "stale", "x");
  DateienVerknüpfen(store, kFolder, English, nullptr);
  EXPECT_EQ(regGetString(store, kClasses, ".mnx", "Content Type", kNone),
            kNone);
  EXPECT_EQ(
      regGetString(store, kClasses, "mnxfile\\DefaultIcon", "stale", kNone),
      kNone);
}

// The icon value names the file where it is: beside the program in a
// program folder, in the share folder of an installed program.
TEST(StartupAssociation, TheIconValueNamesTheDeliveredIcon) {
  // Laid out as an installed tree: bin holds the program and share/mensurix/Icons holds the icon.
  TempFolder prefix("mnx_install_");
  const std::string shared = prefix.Write("share/mensurix/Icons/mnx.ico", "");
  std::filesystem::create_directories(prefix / "bin");
  RegistryStore store(prefix / "store.txt");
  DateienVerknüpfen(store, prefix / "bin", English, nullptr);
  // With no icon beside the program, the icon in the share folder is named.
  EXPECT_EQ(Get(store, "mnxfile\\DefaultIcon"), shared);

  const std::string beside = prefix.Write("bin/Icons/mnx.ico", "");
  // Deleting the command makes the next call rewrite. Now an icon lies beside the program, and it
  // wins over the shared one.
  regDeleteKey(store, kClasses, kCommandKey);
  DateienVerknüpfen(store, prefix / "bin", English, nullptr);
  EXPECT_EQ(Get(store, "mnxfile\\DefaultIcon"), beside);
}

TEST(FileTypeKeys, LowerCaseWithOneLeadingDot) {
  // Each row gives what is typed, the expected extension key and the expected class name.
  // Non-ASCII letters are lowercased too ("Ä" becomes "ä"), while "×" has no lower case and stays.
  for (const auto& [typed, key, cls] :
       std::vector<std::tuple<std::string, std::string, std::string>>{
           {"mnx", ".mnx", "mnxfile"},
           {"MNX", ".mnx", "mnxfile"},
           {".Mnx", ".mnx", "mnxfile"},
           {".MNX", ".mnx", "mnxfile"},
           {"ÄBÖ×", ".äbö×", "äbö×file"}}) {
    const FileTypeKeys keys = FileTypeKeysFor(typed);
    EXPECT_EQ(keys.extensionKey, key) << typed;
    EXPECT_EQ(keys.className, cls) << typed;
  }
}

TEST(RegisterFileType, WritesWithoutDeletingAndSummarises) {
  TempFolder folder;
  RegistryStore store(folder / "store.txt");
  regSetString(store, kClasses, ".abc", "Content Type", "text/kept");
  // The summary joins the type, class and command with CR LF. "ABC" becomes ".abc" and "abcfile".
  EXPECT_EQ(RegisterFileType(store, "ABC", "/bin/prog", "-o %1", "/i.png"),
            "Dateityp: .abc\r\nRegistriert auf: abcfile\r\n"
            "open-Anweisung: /bin/prog -o %1");
  EXPECT_EQ(Get(store, ".abc"), "abcfile");
  EXPECT_EQ(Get(store, "abcfile\\shell\\open\\command"), "/bin/prog -o %1");
  EXPECT_EQ(Get(store, "abcfile\\DefaultIcon"), "/i.png");
  // Unlike the startup rewrite, an existing named value survives.
  EXPECT_EQ(regGetString(store, kClasses, ".abc", "Content Type", kNone),
            "text/kept");
}

TEST(RegisterFileType, EmptyExtensionWritesNothing) {
  TempFolder folder;
  RegistryStore store(folder / "store.txt");
  EXPECT_EQ(RegisterFileType(store, "", "/bin/prog", "%1", "i"), "");
  // Not even the store file is created.
  EXPECT_FALSE(std::filesystem::exists(store.File()));
}

TEST(FileAssociationForm, ActivationRefillsBothProgramFields) {
  FileAssociationForm form;
  // Form_Activate fills both program fields with the given path. A drop on txtEXE fills txtIconEXE
  // as well; a drop on txtIconEXE sets only that field.
  form.Form_Activate("/opt/m/Mensurix");
  form.DropOnTxtEXE("/bin/dropped");
  EXPECT_EQ(form.txtEXE, "/bin/dropped");
  EXPECT_EQ(form.txtIconEXE, "/bin/dropped");
  form.DropOnTxtIconEXE("/bin/icons");
  form.DropOnTxtIconPfad("/i.png");
  EXPECT_EQ(form.txtEXE, "/bin/dropped");
  EXPECT_EQ(form.txtIconEXE, "/bin/icons");
  EXPECT_EQ(form.txtIconPfad, "/i.png");
  // Activating again resets both program fields to the passed path but keeps the icon path.
  form.Form_Activate("/opt/m/Mensurix");
  EXPECT_EQ(form.txtEXE, "/opt/m/Mensurix");
  EXPECT_EQ(form.txtIconEXE, "/opt/m/Mensurix");
  EXPECT_EQ(form.txtIconPfad, "/i.png");
}

TEST(FileAssociationForm, IconSourceFollowsTheChosenButton) {
  FileAssociationForm form;
  // With the program-file source chosen, the reference is the program path with ",0" appended.
  form.txtIconEXE = "/bin/prog";
  form.txtIconPfad = "/i.png";
  EXPECT_TRUE(form.IconExeEnabled());
  EXPECT_FALSE(form.IconPathEnabled());
  EXPECT_EQ(form.IconReference(), "/bin/prog,0");
  // Button 0 selects the icon path and button 1 the program file.
  form.optIcon_Click(0);
  form.optIcon_Click(0);  // the chosen button again changes nothing
  EXPECT_TRUE(form.IconPathEnabled());
  EXPECT_FALSE(form.IconExeEnabled());
  EXPECT_EQ(form.IconReference(), "/i.png");
  form.optIcon_Click(1);
  EXPECT_TRUE(form.IconExeEnabled());
}

TEST(FileAssociationForm, ButtonRegistersTheFieldsAndShowsTheSummary) {
  TempFolder folder;
  RegistryStore store(folder / "store.txt");
  FileAssociationForm form;
  form.Form_Activate("/opt/m/Mensurix");
  // Registers .mnx with the unquoted program path followed by %1 and the program path with ",0" as
  // the icon, then puts RegisterFileType's summary into lblErgebnis.
  form.cmdVerknüpfe_Click(store);
  EXPECT_EQ(Get(store, "mnxfile\\shell\\open\\command"), "/opt/m/Mensurix %1");
  EXPECT_EQ(Get(store, "mnxfile\\DefaultIcon"), "/opt/m/Mensurix,0");
  EXPECT_EQ(form.lblErgebnis,
            "Dateityp: .mnx\r\nRegistriert auf: mnxfile\r\n"
            "open-Anweisung: /opt/m/Mensurix %1");
}

}  // namespace
}  // namespace mnx
