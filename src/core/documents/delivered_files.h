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

// The folder of this process's executable, as the system names the file:
// its bytes, whatever their encoding, without a trailing separator. Empty
// when the system cannot say (a path longer than it reports), so that no
// caller takes the working folder for it.
std::string RunningProgramFolder();

// The folder of the executable the system reports as exeLink (what the
// link /proc/self/exe says); the mark the system adds to a file deleted
// while it runs, as during a package update, is dropped.
std::string ProgramFolderOf(const std::string& exeLink);

}  // namespace mnx
