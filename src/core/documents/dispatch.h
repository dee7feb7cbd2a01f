#pragma once

#include <optional>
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

// Opens page seite of the PDF file at pdf: its page's project when one
// beside the PDF can be read, else the page itself as the picture, its
// path going into lblpfad. A page that cannot be shown changes nothing
// (a message says why). A PDF path given to BildOderMNXLaden opens its
// first page this way.
Opened PdfSeiteLaden(Form1State& s, Platform& platform, const std::string& pdf,
                     int seite);

// What opening datei shows when that is a page of a PDF file: the PDF's path
// and the page, 0 when the PDF itself is opened and its page is still to be
// chosen. Nothing when it shows a picture file or nothing.
struct PdfPageRef {
  std::string pdf;
  int seite = 0;
  bool operator==(const PdfPageRef&) const = default;
};
std::optional<PdfPageRef> PdfPageOpenedBy(const std::string& datei);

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
