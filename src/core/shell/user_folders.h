#pragma once

#include <string>
#include <vector>

namespace mnx {

// The XDG folder variables of the user's home that do not name an absolute
// path are to be ignored: this drops them from the process's environment,
// so every lookup of the toolkit, and every program started from here,
// takes the folders under the home folder instead of the working folder.
void IgnoreRelativeXdgFolders();

// The system's data folders as $XDG_DATA_DIRS (value, null when unset)
// lists them: absolute entries only, and the usual two when none is left.
std::vector<std::string> SystemDataFolders(const char* value);

// The program's folder inside the user's configuration folder configHome
// ($XDG_CONFIG_HOME): everything the program keeps for the user goes there.
// Empty when configHome is not an absolute path.
std::string ProgramConfigFolder(const std::string& configHome);

// Earlier versions kept some of the user's choices in a second folder whose
// name differs only by its capital. Its files move into the program's
// folder once; a file of a name the program's folder holds already stays
// where it is, and the old folder goes when nothing is left in it.
void MoveOldConfigFolder(const std::string& configHome);

}  // namespace mnx
