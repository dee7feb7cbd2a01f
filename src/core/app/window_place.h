#pragma once

#include "geometry.h"

namespace mnx {

// Where a secondary window opens (its outer rectangle, frame included) so
// the user sees it whole on the screen area that holds the main window: as
// near to where it was asked for as that allows, never resized. A window
// larger than the area in one direction lies at the area's left or top edge
// there, so its title bar stays in reach.
Rect WhollyOnScreen(const Rect& window, const Rect& area);

// A window of the given outer size centred over owner, for a window that
// has no place of its own.
Rect CentredOver(const Rect& owner, float width, float height);

}  // namespace mnx
