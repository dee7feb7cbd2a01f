#pragma once

#include "app/form1_state.h"
#include "axes/key_table.h"

namespace mnx {

class Platform;

// Where the keyboard focus goes once the core has handled an input.
enum class FocusTarget { Unchanged, KeySink };

enum class MouseButton { Left, Right, Middle, Other };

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

// A press of a button on the picture at (x, y) twips from its top-left
// corner. With the two-click definition on it is one click of it. Otherwise
// the picture becomes the active object whatever the button, a left press
// adds the point, and the focus goes to the key sink.
FocusTarget imgBild_MouseDown(Form1State& s, MouseButton button, float x,
                              float y, char decimalSeparator);

// Carries out what the key table decided for a key in the key sink.
void RunKeyAction(Form1State& s, Platform& platform, const KeyAction& action);

}  // namespace mnx
