#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mnx {

// Runs a program with an argument list, no shell involved, when the program
// exists; a missing program is no error.
using CommandRunner = std::function<void(
    const std::string& program, const std::vector<std::string>& arguments)>;

// The user's side of the desktop: where desktop entries and MIME types go,
// and how the desktop's caches are refreshed.
struct DesktopSide {
  std::string dataHome;  // $XDG_DATA_HOME, normally ~/.local/share
  CommandRunner run;
};

// The value of an Exec line that opens one file with the program: the path
// quoted and escaped as desktop entries require, then the file field code.
std::string DesktopExecLine(std::string_view programPath);

// The desktop entry for the program at programPath, showing icon (a theme
// icon name or an absolute path).
std::string DesktopEntryText(std::string_view programPath,
                             std::string_view icon);

// Writes the desktop entry and the project MIME type into dataHome, each only
// when its content differs from what is there, and then refreshes the
// desktop's databases. Returns false when a file could not be written.
bool WriteDesktopFiles(const DesktopSide& desktop, std::string_view programPath,
                       std::string_view icon);

// Where WriteDesktopFiles puts its two files.
std::string DesktopEntryFile(const std::string& dataHome);
std::string MimeTypeFile(const std::string& dataHome);

}  // namespace mnx
