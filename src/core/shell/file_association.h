#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/desktop_files.h"
#include "shell/registry_store.h"

namespace mnx {

// A text of the language file by its key, in the current language.
using TextLookup = std::function<std::string(std::string_view key)>;

// The program as the start-up association names it.
inline constexpr std::string_view kApplicationTitle = "Mensurix";

// The program's file in folder (the folder without a trailing separator).
std::string ProgramFileIn(std::string_view folder);
// The open command registered for project files: the program's path and the
// file placeholder, each quoted (a quote or backslash inside escaped with a
// backslash) so that blanks in either survive.
std::string ExpectedOpenCommand(std::string_view programFolder);
// The icon file delivered with the program, in its Icons folder beside it or
// in the share folder of an installed one (DeliveredFilePath).
std::string ProjectIconFile(std::string_view programFolder);
// The icon of the desktop entry: the picture beside the program when there
// is one (a program run from its build folder), else the icon the installed
// package puts into the icon theme.
std::string DesktopIconFor(std::string_view programFolder);

// Makes sure project files open with the program in programFolder: when any
// of the type's three values (class, open command, icon) is not this
// program's, the association is written anew in one change of the store and
// read back. Returns the text to show in the "Installation" box after a
// rewrite (empty when the language file lacks it), nothing when the
// association was already in place. An empty programFolder (the program
// could not learn where it is) writes nothing and gives the text of the
// failure. With a desktop side, the desktop entry and the MIME type are
// brought up to date as well, or, for a program whose installation
// registered them for the whole system, the user's own copies of them are
// removed; this changes nothing of what is shown.
std::optional<std::string> DateienVerknüpfen(RegistryStore& store,
                                             std::string_view programFolder,
                                             const TextLookup& meldungLaden,
                                             const DesktopSide* desktop);

// Writes a string value, creating the key as needed.
void regSaveString(RegistryStore& store, RegRoot hKey, std::string_view sPath,
                   std::string_view sValue, std::string_view iData);

// Registers Endung for the program Proggi without removing anything first.
// Returns what was registered in three lines, or the empty text when Endung
// is empty.
std::string RegisterFileType(RegistryStore& store, std::string_view Endung,
                             std::string_view Proggi,
                             std::string_view Parameter, std::string_view Icon);

}  // namespace mnx
