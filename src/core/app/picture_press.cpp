/*
 * Sends a press over the picture to the handler of the current press mode and returns where the
 * keyboard focus goes. The mode is worked out from the state's flags at every press. Straightening
 * comes before tracing, tracing before the two-click definition, and the point mode is the
 * default.
 */
#include "app/picture_press.h"

#include "app/form1_input.h"
#include "app/panels.h"
#include "app/straighten_mode.h"
#include "axes/bar_drag.h"

namespace mnx {

namespace {

FocusTarget PointPress(Form1State& s, const PicturePress& press,
                       char decimalSeparator) {
  // A bar takes the press only in point mode; BarPress decides which object is active afterwards.
  if (press.bar) {
    const BarGrab& grab = *press.bar;
    s.verschiebeObjekt = BarPress(s.drag, grab.bar, grab.x, grab.y);
    return FocusTarget::KeySink;
  }
  s.verschiebeObjekt = ActiveObject::Bild;
  // Any button makes the picture the active object, but only the left button adds a point.
  if (press.button == MouseButton::Left) cmdAdd_Click(s, decimalSeparator);
  return FocusTarget::KeySink;
}

}  // namespace

// Example: with the straightening mode on and trace also set, the press goes to straightening.
PressMode PressModeOf(const Form1State& s) {
  if (s.straighten.on) return PressMode::Straighten;
  if (s.modes.trace) return PressMode::TraceSeed;
  return s.modes.achsenDurchKlick != 0 ? PressMode::TwoClick : PressMode::Point;
}

FocusTarget imgBild_MouseDown(Form1State& s, const PicturePress& press,
                              char decimalSeparator) {
  switch (PressModeOf(s)) {
    case PressMode::Point:
      return PointPress(s, press, decimalSeparator);
    case PressMode::TwoClick:
      TwoClickPress(s, press.x, press.y);
      return FocusTarget::Unchanged;
    case PressMode::Straighten:
      StraightenPress(s, {press.x, press.y});
      return FocusTarget::Unchanged;
    case PressMode::TraceSeed:
      TracePress(s, press.x, press.y, press.button == MouseButton::Left);
      return FocusTarget::KeySink;
  }
  // Reached only by a value outside the four enumerators.
  return FocusTarget::Unchanged;
}

}  // namespace mnx
