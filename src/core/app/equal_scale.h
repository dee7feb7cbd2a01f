#pragma once

#include "app/form1_state.h"

namespace mnx {

// Equal scale on both axes for pictures that carry a scale for one axis only.
// Both tools switch the stretching of the picture off, since equal lengths
// mean equal scales only at the picture's own aspect ratio. Giving the focus
// to the thickness box afterwards is left to the window.

// The x axis bar takes the length of the y axis bar.
void CropXGleichY(Form1State& s);

// The y axis bar takes the length of the x axis bar, standing on its upper
// edge.
void CropYGleichX(Form1State& s);

// F3: the active axis keeps its length and the other one takes it.
void mnuCropAxes_Click(Form1State& s);

// Puts each bar's top and left back to where the start-up placement left it;
// sizes stay and nothing is re-fitted until the next mouse move.
void cmdAchsenHerstelen_Click(Form1State& s);

}  // namespace mnx
