#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "view/straightening.h"
#include "view/view_transform.h"

namespace mnx {

struct Form1State;

// The click the straightening mode waits for: two points on the chart's x
// axis line, then two on its y axis line.
enum class StraightenClick { XFirst, XSecond, YFirst, YSecond };

// A straightening given or removed, as undo takes it back and redo puts it
// back. Ctrl+Z belongs to the point list; it reaches the straightening only
// while the list still stands as it did then, so it never takes back a
// straightening from under points taken on it.
struct StraighteningStep {
  std::optional<AxisLines> before;
  std::optional<AxisLines> after;
  std::size_t listSize = 0;
  std::size_t listHash = 0;
  bool undone = false;
};

// The straightening mode: on or off, the clicks taken so far (in the
// picture file's pixels), the last straightening step for undo, and a
// refusal of the last four clicks that the window has yet to tell.
struct StraightenMode {
  bool on = false;
  int taken = 0;
  std::array<PlanePoint, 3> points{};
  std::optional<StraighteningStep> lastStep;
  std::optional<StraighteningRefusal> untoldRefusal;
};

StraightenClick NextStraightenClick(const StraightenMode& mode);

// Ctrl+G and the menu entry: switches the mode. Switched on, it ends the
// two-click definition and the key help, whose panels share its place.
void StraightenModeToggle(Form1State& s);

// Esc, Cancel, and another mode taking over: the mode ends, its clicks
// are dropped, the straightening stays as it is.
void LeaveStraightenMode(Form1State& s);

// Reset: the picture is shown as it is (a step undo takes back), and the
// mode ends.
void StraightenReset(Form1State& s);

// A click of the mode at a place on the picture as it is drawn. The points
// are kept in the file's pixels: a click on a picture already straightened
// is taken back through that straightening. The fourth click straightens
// the picture and ends the mode, or, refused, changes nothing, keeps the
// refusal for the window to tell and waits for the first click again.
// Without a picture a click does nothing.
void StraightenPress(Form1State& s, AreaPoint at);

// Ctrl+Z and Ctrl+Y while the last straightening step is the latest change
// (see StraighteningStep): true when they took it back or put it back.
bool CanUndoStraightening(const Form1State& s);
bool CanRedoStraightening(const Form1State& s);
bool UndoStraightening(Form1State& s);
bool RedoStraightening(Form1State& s);

// Another picture or project replaced the one shown: the mode and its
// undo step go, as they belonged to the picture before.
void ForgetStraightenMode(Form1State& s);

}  // namespace mnx
