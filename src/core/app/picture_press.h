#pragma once

#include <optional>

#include "app/form1_state.h"

namespace mnx {

// Where the keyboard focus goes once the core has handled an input.
enum class FocusTarget { Unchanged, KeySink };

enum class MouseButton { Left, Right, Middle, Other };

// What a press over the picture does. It follows from the mode flags at each
// press, so it can never disagree with them. A new mode is one enumerator
// here and one case in imgBild_MouseDown.
enum class PressMode {
  // A press on the picture adds a point (left button) and starts the
  // pointer mode; a press on a bar grabs the bar.
  Point,
  // A press anywhere over the picture, on a bar as well, is one click of
  // the two-click axis definition; no bar is grabbed.
  TwoClick,
  // A press anywhere over the picture, on a bar as well, is one click of
  // the straightening mode; no bar is grabbed.
  Straighten,
  // A left press on the picture seeds a curve trace or marker search; no
  // bar is grabbed and no point added.
  TraceSeed,
};
PressMode PressModeOf(const Form1State& s);

// The bar under a press and where it was grabbed, in twips from the bar's
// top-left corner.
struct BarGrab {
  BarId bar = BarId::XAchse;
  float x = 0;
  float y = 0;
};

// A press over the picture: its button, its place in twips from the
// picture's top-left corner, and the bar it landed on, if any (the bars lie
// above the picture and take the press where they cover it).
struct PicturePress {
  MouseButton button = MouseButton::Left;
  float x = 0;
  float y = 0;
  std::optional<BarGrab> bar;
};

// A press over the picture, decided by the press mode; returns where the
// focus goes.
FocusTarget imgBild_MouseDown(Form1State& s, const PicturePress& press,
                              char decimalSeparator);

}  // namespace mnx
