#pragma once

#include "app/form1_state.h"
#include "axes/key_table.h"

namespace mnx {

class Platform;

// The Add command: appends the point under the pointer as one step of the
// list's history and refreshes the statistics.
void cmdAdd_Click(Form1State& s, char decimalSeparator);

// Takes back the list's last change (an add, a cls, a hand edit);
// mnuRedo_Click puts it back until the list changes otherwise. The
// statistics follow.
void mnuUndo_Click(Form1State& s, char decimalSeparator);
void mnuRedo_Click(Form1State& s, char decimalSeparator);

// A mouse move over the picture at (x, y) twips from its top-left corner:
// commas in the calibration texts become points, the long bars re-fit and
// lblCoords takes the coordinates under the pointer.
void imgBild_MouseMove(Form1State& s, float x, float y, char decimalSeparator);

// Carries out what the key table decided for a key in the key sink.
void RunKeyAction(Form1State& s, Platform& platform, const KeyAction& action);

}  // namespace mnx
