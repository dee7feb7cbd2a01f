#pragma once

#include <filesystem>
#include <string>

namespace mnx {

// Where a file delivered with the program is looked for: beside the program,
// or, for a program installed as <prefix>/bin, in <prefix>/share/mensurix.
// relative is the file's place below either folder. Gives the path beside
// the program when neither holds the file, so a message about a missing
// file names the usual place. No folder, no file: never one in the working
// folder.
std::string DeliveredFilePath(const std::string& programFolder,
                              const std::filesystem::path& relative);

}  // namespace mnx
