/*
 * Splits a path at its last separator and at the last dot of the file name, and builds a picture's
 * project path from the pieces.
 */
#include "documents/path_split.h"

namespace mnx {

PathParts PfadZerlegen(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  std::size_t dot = path.rfind('.');
  // A name that begins with its dot, as ".cfg", is all extension, and its name is empty.
  if (dot == std::string_view::npos || dot < nameStart) dot = path.size();

  PathParts parts;
  parts.folder = path.substr(0, nameStart);
  parts.name = path.substr(nameStart, dot - nameStart);
  parts.extension = path.substr(dot);
  return parts;
}

std::string ProjectPathFor(std::string_view picturePath) {
  const PathParts parts = PfadZerlegen(picturePath);
  return parts.folder + parts.name + ".mnx";
}

}  // namespace mnx
