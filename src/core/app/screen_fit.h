#pragma once

#include <vector>

#include "app/form1_state.h"
#include "geometry.h"

namespace mnx {

// A window placed where no screen shows it (a project made on another screen
// layout) is moved onto the nearest screen; its size stays where it fits.
// A window larger than every screen (from a bigger or scaled screen) shrinks
// to the screen that shows the most of it. Any other window that a screen
// shows, or a list of no screens, is left as it is.
Rect FitOntoScreens(const Rect& window, const std::vector<Rect>& screens);

// Fits the main window in the normal state onto the screens and lays it
// out for the size it gets; the bars stay where they are.
void FitWindowOntoScreens(Form1State& s, const std::vector<Rect>& screens);

}  // namespace mnx
