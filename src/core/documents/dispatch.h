#pragma once

#include <string>

#include "app/form1_state.h"
#include "platform.h"

namespace mnx {

// Opens a path from the open dialog, a drop or the command line: a ".mnx"
// file (any case) as a project; a picture with a readable project of the
// same name beside it as that project; anything else, the empty path too,
// as a picture whose path goes into lblpfad. A path naming something that
// is not a regular file (a folder, a pipe, a device) changes nothing.
enum class Opened {
  Nothing,  // the state is as it was
  Project,  // a project was read and applied
  Picture,  // the path became lblpfad and was loaded as a picture
};

Opened BildOderMNXLaden(Form1State& s, Platform& platform,
                        const std::string& datei);

// True when opening datei would leave the window as it is: a folder, a
// pipe or a device, or a project file (by its extension) that is missing or
// empty.
bool OpensNothing(const std::string& datei);

// The folder the open dialog starts in: that of the picture shown, else the
// folder it last opened a file from, else the home folder; the first of
// them that is a folder now.
std::string OpenDialogFolder(const std::string& lblpfad,
                             const std::string& lastFolder,
                             const std::string& home);

// True when opening datei reads datei itself as a picture before anything
// else: a picture with no project beside it. The picture can then be read
// ahead while the window is still being built.
bool ReadsPictureFirst(const std::string& datei);

}  // namespace mnx
