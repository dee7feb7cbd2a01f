#pragma once

#include <cstdint>

#include "axes/bars.h"

namespace mnx {

class Platform;

// Virtual key codes the key sink reacts to.
namespace key {
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kA = 65;
constexpr int kH = 72;
constexpr int kV = 86;
constexpr int kF1 = 112;  // F2 to F24 follow
}  // namespace key

// Modifier bits of a key event.
namespace modifier {
constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;
}  // namespace modifier

enum class KeyActionKind {
  None,
  AddPoint,        // append the point under the pointer to the list
  ToggleTwoClick,  // as a click on PicAchsen
  ToggleHelp,      // as a click on picHelp
  SwitchAxis,      // SwitchVerschiebeObjekte
  PasteBitmap,     // paste a picture from the clipboard
  Move,            // one step of the active object
};

struct KeyAction {
  KeyActionKind kind = KeyActionKind::None;
  int arrowKey = 0;       // Move: the arrow's key code
  std::int16_t step = 0;  // Move: twips per step
  bool operator==(const KeyAction&) const = default;
};

// What a key pressed in the key sink does, given the modifier bits. Only Ctrl
// alone pastes; the arrows step 300, 100, 50 or 10 twips with no modifier,
// Shift, Ctrl or Ctrl+Shift, and do nothing whenever Alt is held.
KeyAction TasteAufForm(int keyCode, int shift);

// One step of the active object in the arrow's direction: an axis bar moves
// by step twips and brings its marker along; in the pointer mode the mouse
// pointer moves by step x 0.2 screen pixels. Zoomed in by `zoom`, a bar's
// step shrinks with it (BarStepTwips), so it moves as far on the screen.
void VerschiebenMitPfeiltasten(Bars& bars, ActiveObject active,
                               Platform& platform, int keyCode,
                               std::int16_t step, double zoom = 1);

// Tab: swaps the active axis; the pointer mode stays.
void SwitchVerschiebeObjekte(ActiveObject& active);

// F2: the x axis becomes active unless it already is, then the y axis; this
// also leaves the pointer mode.
void mnuSwapAchse(ActiveObject& active);

}  // namespace mnx
