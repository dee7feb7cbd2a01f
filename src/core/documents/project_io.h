#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/form1_state.h"
#include "platform.h"

namespace mnx {

// Millions of points fit; a larger file is no project of ours, and its list
// would only freeze the window.
inline constexpr std::uintmax_t kMaxProjectBytes = std::uintmax_t{64} << 20;

// Writes the project of the picture named in lblpfad into the picture's
// folder, under its name with the extension ".mnx", and returns that path;
// the project of a page of a PDF file takes the page's name and keeps the
// page on a line of its own after the statistics.
// The old project file is replaced only by a complete new one. When no
// picture file is known, or the file cannot be written, a message says so
// and nothing is written.
std::optional<std::string> ProjektSpeichern(const Form1State& s,
                                            Platform& platform);

// Reads the project file at path and applies it field by field, each change
// running its own handling: the picture named in the file (looked for in
// the project's folder), the window, the bars, the calibration, the
// appearance settings, the point list and the statistics, and the
// straightening of the picture (none unless the file keeps one; one that
// makes no lines is left out with a message). A field that is missing or
// does not convert leaves its target as it was. Returns false,
// having changed nothing, when the file is missing, unreadable, empty or
// no regular file; a file too large for a project is refused with a
// message.
bool ProjektLaden(Form1State& s, Platform& platform, const std::string& path);

// The picture the project file at path names, where ProjektLaden looks for
// it, and for a PDF file the page it measures (0 for a picture file).
// Nothing when the file is no readable project or names no picture.
struct ProjectPicture {
  std::string path;
  int seite = 0;
};
std::optional<ProjectPicture> ProjectPictureOf(const std::string& path);

}  // namespace mnx
