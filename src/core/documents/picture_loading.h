#pragma once

#include <string>

#include "app/form1_state.h"
#include "platform.h"

namespace mnx {

// Loads the picture file at datei into the picture area and fits the image
// and the window to it. A file that is no readable picture, and anything
// that is not a regular file, leaves the picture on screen and its recorded
// pixel size; the window and layout steps still run. lblpfad is the
// caller's to set.
void BildInImgBildEinfügen(Form1State& s, Platform& platform,
                           const std::string& datei);

// Loads page seite of the PDF file at datei into the picture area and fits
// the image and the window to it as to a picture, the page's pixel grid
// being its pixel size, and records the document's pages. A page that
// cannot be shown changes nothing: a message says why, and the answer is
// false. lblpfad and seite are the caller's to set.
bool SeiteInImgBildEinfügen(Form1State& s, Platform& platform,
                            const std::string& datei, int seite);

// False for a maximised or minimised window: it keeps the size the system
// gives it, whatever a picture or a project asks for.
bool WindowTakesSize(const WindowGeometry& window);

// Shows the clipboard's bitmap, if it holds one, in the picture area as it
// is; path, pixel size and layout stay.
void BildAusClipboardEinfügen(Platform& platform);

}  // namespace mnx
