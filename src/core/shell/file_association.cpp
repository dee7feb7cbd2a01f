/*
 * Builds the program path, the quoted open command and the icon references for project files, and
 * keeps the .mnx association in the store pointing at this program. DateienVerknüpfen first
 * updates the desktop side when one is given: it removes the user's copies if the system already
 * registers the program, and writes them otherwise. It then loads the store once and compares the
 * three values, and rewrites the whole type through regAssociateFileType only when one differs.
 * RegisterFileType serves the association window instead: it makes three separate writes with
 * nothing removed first and returns a summary.
 */
#include "shell/file_association.h"

#include <filesystem>

#include "documents/delivered_files.h"
#include "documents/file_io.h"
#include "i18n/message_keys.h"
#include "shell/mod_registry.h"

namespace mnx {

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
constexpr std::string_view kProgramSuffix = ".exe";
#else
constexpr char kSeparator = '/';
constexpr std::string_view kProgramSuffix = "";
#endif

// The open command of class "mnxfile", which is what FileTypeKeysFor("mnx") names as the class.
constexpr std::string_view kCommandKey = "mnxfile\\shell\\open\\command";

// A quote or backslash inside takes a backslash, so the command splits back
// into the same two words whatever the path holds.
std::string Quoted(std::string_view text) {
  // For example, the text a"b becomes "a\"b", and "%1" becomes "%1" with its quotes.
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

bool Holds(const RegistryTree& tree, std::string_view key,
           std::string_view data) {
  const std::optional<RegValue> value = tree.Get(RegRoot::ClassesRoot, key, "");
  // The data must match byte for byte, with no cut at a zero as regGetString makes, and it must be
  // a REG_SZ; any other kind counts as a difference.
  return value && value->kind == REG_SZ && value->data == data;
}

}  // namespace

std::string ProgramFileIn(std::string_view folder) {
  return std::string(folder) + kSeparator + std::string(kApplicationTitle) +
         std::string(kProgramSuffix);
}

std::string ExpectedOpenCommand(std::string_view programFolder) {
  return Quoted(ProgramFileIn(programFolder)) + " " + Quoted("%1");
}

std::string ProjectIconFile(std::string_view programFolder) {
  return DeliveredFilePath(std::string(programFolder),
                           std::filesystem::path("Icons") / "mnx.ico");
}

std::string DesktopIconFor(std::string_view programFolder) {
  const std::string beside = std::string(programFolder) + kSeparator + "Icons" +
                             kSeparator + "mnx.png";
  // Falls back to the theme icon name when no picture lies beside the program.
  return DateiExistiert(beside) ? beside : "mensurix";
}

std::optional<std::string> DateienVerknüpfen(RegistryStore& store,
                                             std::string_view programFolder,
                                             const TextLookup& meldungLaden,
                                             const DesktopSide* desktop) {
  // A program that cannot tell where it is would register a path that
  // names nothing, or something else.
  if (programFolder.empty()) return meldungLaden(kFileTypesNotAssociatedKey);
  const std::string program = ProgramFileIn(programFolder);
  if (desktop != nullptr) {
    if (RegisteredSystemWide(std::string(programFolder),
                             desktop->systemDataFolders)) {
      RemoveUserCopies(*desktop, program);
    } else {
      WriteDesktopFiles(*desktop, program, DesktopIconFor(programFolder));
    }
  }
  const std::string command = ExpectedOpenCommand(programFolder);
  const std::string icon = ProjectIconFile(programFolder);
  // One Load, so the three checks read the same state of the store.
  const RegistryTree found = store.Load();
  if (Holds(found, ".mnx", "mnxfile") && Holds(found, kCommandKey, command) &&
      Holds(found, "mnxfile\\DefaultIcon", icon)) {
    return std::nullopt;
  }
  // The program and the placeholder are passed already quoted, so the stored command equals
  // ExpectedOpenCommand and the next start finds it in place and writes nothing.
  regAssociateFileType(store, "mnx", Quoted(program), Quoted("%1"), icon);
  // The store reports nothing, so the command is read back instead; an Update that failed, for
  // example because the lock was not held, leaves it empty, which selects the failure text.
  const bool written =
      !regGetValue(store, RegRoot::ClassesRoot, kCommandKey, "", REG_SZ)
           .empty();
  return meldungLaden(written ? kFileTypesAssociatedKey
                              : kFileTypesNotAssociatedKey);
}

void regSaveString(RegistryStore& store, RegRoot hKey, std::string_view sPath,
                   std::string_view sValue, std::string_view iData) {
  regSetString(store, hKey, sPath, sValue, iData);
}

std::string RegisterFileType(RegistryStore& store, std::string_view Endung,
                             std::string_view Proggi,
                             std::string_view Parameter,
                             std::string_view Icon) {
  // With an empty extension nothing is written.
  if (Endung.empty()) return {};
  const FileTypeKeys keys = FileTypeKeysFor(Endung);
  // Proggi and Parameter are joined as given, without quoting, so blanks in them must already be
  // quoted by the caller.
  const std::string command =
      std::string(Proggi) + " " + std::string(Parameter);
  // Each write is its own locked Update, so another program may see the type with only some of its
  // values. Keys and values left from an earlier registration stay.
  regSaveString(store, RegRoot::ClassesRoot, keys.extensionKey, "",
                keys.className);
  regSaveString(store, RegRoot::ClassesRoot,
                keys.className + "\\shell\\open\\command", "", command);
  regSaveString(store, RegRoot::ClassesRoot, keys.className + "\\DefaultIcon",
                "", Icon);
  // Shows the keys as FileTypeKeysFor normalised them: "MNX" appears as ".mnx" and "mnxfile". The
  // lines are separated by CR LF.
  return "Dateityp: " + keys.extensionKey +
         "\r\nRegistriert auf: " + keys.className +
         "\r\nopen-Anweisung: " + command;
}

}  // namespace mnx
