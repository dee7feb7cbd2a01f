#pragma once

#include <array>

#include "platform.h"

namespace mnx {

// The enlargements the magnifier offers; a stored choice that is none of
// them falls back to the default.
inline constexpr std::array<int, 3> kMagnifications{2, 4, 8};
inline constexpr int kDefaultMagnification = 4;
int ValidMagnification(int stored);

// Room left between the pointer and the magnifier, in pixels.
inline constexpr int kMagnifierGap = 16;

// The top-left corner of the magnifier beside the pointer, all in pixels of
// the window's client area. It goes to the right of the pointer, or to the
// left when only that side has room; with room on neither side, the wider
// one. Vertically it is centred on the pointer and kept inside the window
// when it fits. It never covers the pointer, so the point about to be taken
// stays visible.
PixelPoint MagnifierPlace(PixelPoint pointer, PixelSize magnifier,
                          PixelSize window);

}  // namespace mnx
