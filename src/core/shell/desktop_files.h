#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mnx {

// Runs a program with an argument list, no shell involved, when the program
// exists; a missing program is no error.
using CommandRunner = std::function<void(
    const std::string& program, const std::vector<std::string>& arguments)>;

// The user's side of the desktop: where desktop entries and MIME types go,
// where the system keeps its own, and how the desktop's caches are
// refreshed.
struct DesktopSide {
  std::string dataHome;  // $XDG_DATA_HOME, normally ~/.local/share
  std::vector<std::string> systemDataFolders;  // $XDG_DATA_DIRS
  CommandRunner run;
};

// The value of an Exec line that opens one file with program: the path as it
// stands when it holds no character the desktop entry format reserves, else
// quoted and escaped as the format requires, then the file field code.
// Nothing when the path cannot be written into an entry at all (not UTF-8,
// or a control character the format has no escape for).
std::optional<std::string> DesktopExecLine(std::string_view program);

// The program an Exec value starts: its first word with the escapes and
// quoting undone. Nothing when the value has no complete first word.
std::optional<std::string> ExecProgram(std::string_view execValue);

// The desktop entry that starts program and shows icon (a theme icon name or
// an absolute path); nothing when DesktopExecLine refuses the program.
std::optional<std::string> DesktopEntryText(std::string_view program,
                                            std::string_view icon);

// Writes the desktop entry for program and the project MIME type into
// dataHome, each only when its content differs from what is there, and then
// refreshes the desktop's databases. The entry names the program itself
// when every way of opening a file reads its path as it stands; otherwise
// it names a link to it under dataHome (StandInProgram), since some openers
// take the first word of Exec with its quotes or look it up before undoing
// "%%". Returns false when a file could not be written.
bool WriteDesktopFiles(const DesktopSide& desktop, std::string_view program,
                       std::string_view icon);

// True when the program in programFolder is installed in a prefix whose
// desktop entry and MIME type the system's desktop already reads: the folder
// is <prefix>/bin and <prefix>/share is one of the system data folders and
// holds both files.
bool RegisteredSystemWide(const std::string& programFolder,
                          const std::vector<std::string>& systemDataFolders);

// Removes the user's desktop entry when it starts program, with the links
// made for it and the user's copy of the project MIME type, which would hide
// the system's own (and outlive the program when the package is removed);
// then refreshes the desktop's databases. An entry that starts another
// program stays.
void RemoveUserCopies(const DesktopSide& desktop, std::string_view program);

// Where the desktop files of dataHome go.
std::string DesktopEntryFile(const std::string& dataHome);
std::string MimeTypeFile(const std::string& dataHome);
// The link an entry starts the program through when its own path does not
// serve.
std::string StandInProgram(const std::string& dataHome);

}  // namespace mnx
