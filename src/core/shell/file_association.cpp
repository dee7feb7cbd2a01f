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

constexpr std::string_view kCommandKey = "mnxfile\\shell\\open\\command";

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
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
  return DateiExistiert(beside) ? beside : "mensurix";
}

std::optional<std::string> DateienVerknüpfen(RegistryStore& store,
                                             std::string_view programFolder,
                                             const TextLookup& meldungLaden,
                                             const DesktopSide* desktop) {
  const std::string program = ProgramFileIn(programFolder);
  if (desktop != nullptr) {
    WriteDesktopFiles(*desktop, program, DesktopIconFor(programFolder));
  }
  const std::string expected = ExpectedOpenCommand(programFolder);
  if (regGetValue(store, RegRoot::ClassesRoot, kCommandKey, "", REG_SZ) ==
      expected) {
    return std::nullopt;
  }
  regAssociateFileType(store, "mnx", Quoted(program), Quoted("%1"),
                       ProjectIconFile(programFolder));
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
  if (Endung.empty()) return {};
  const FileTypeKeys keys = FileTypeKeysFor(Endung);
  const std::string command =
      std::string(Proggi) + " " + std::string(Parameter);
  regSaveString(store, RegRoot::ClassesRoot, keys.extensionKey, "",
                keys.className);
  regSaveString(store, RegRoot::ClassesRoot,
                keys.className + "\\shell\\open\\command", "", command);
  regSaveString(store, RegRoot::ClassesRoot, keys.className + "\\DefaultIcon",
                "", Icon);
  return "Dateityp: " + keys.extensionKey +
         "\r\nRegistriert auf: " + keys.className +
         "\r\nopen-Anweisung: " + command;
}

}  // namespace mnx
