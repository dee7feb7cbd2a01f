#pragma once

#include "app/form1_state.h"

namespace mnx {

// Equal scale on both axes for pictures that carry a scale for one axis only:
// one axis takes the other's length measured in the picture's own pixels,
// between the reference positions, so both spans cover as many picture
// pixels whatever proportions the picture is drawn with. Both tools switch
// the stretching of the picture off, as the settings window says. Giving the
// focus to the thickness box afterwards is left to the window.

// The x axis takes the length of the y axis, from the x start.
void CropXGleichY(Form1State& s);

// The y axis takes the length of the x axis, upward from the y start.
void CropYGleichX(Form1State& s);

// F3: the active axis keeps its length and the other one takes it.
void mnuCropAxes_Click(Form1State& s);

// Puts each bar's top and left back to where the start-up placement left it;
// sizes stay and nothing is re-fitted until the next mouse move.
void cmdAchsenHerstelen_Click(Form1State& s);

}  // namespace mnx
