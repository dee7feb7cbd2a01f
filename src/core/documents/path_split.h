#pragma once

#include <string>
#include <string_view>

namespace mnx {

// A path in three pieces that joined give the path back.
struct PathParts {
  std::string folder;     // up to and with the last "\" or "/"; may be empty
  std::string name;       // the file name without its extension
  std::string extension;  // from the file name's last dot on; may be empty
};

// Splits a path. Both "\" and "/" separate folders, and only a dot inside the
// file name starts an extension: a dot in a folder name does not.
PathParts PfadZerlegen(std::string_view path);

// The project file that belongs to a picture: its path with the extension
// replaced by ".mnx" (always lower case), or with ".mnx" appended when it has
// none.
std::string ProjectPathFor(std::string_view picturePath);

}  // namespace mnx
