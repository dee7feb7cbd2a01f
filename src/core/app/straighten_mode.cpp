/*
 * Runs the straightening mode and its single undo step. Each click is converted to the picture
 * file's pixels through the straightening shown at that moment. The first three clicks are stored,
 * and the fourth forms AxisLines with them for Straighten to accept or refuse. An accepted change
 * is recorded as one step, together with a fingerprint of the point list's text. Undo and redo act
 * only while both the straightening and the list still match that step.
 */
#include "app/straighten_mode.h"

#include <functional>
#include <string_view>
#include <variant>

#include "app/form1_state.h"
#include "app/trace_mode.h"

namespace mnx {

namespace {

// The list's fingerprint is its text's length together with its hash.
bool ListAsAt(const Form1State& s, const StraighteningStep& step) {
  return s.list.txtErg.size() == step.listSize &&
         std::hash<std::string_view>{}(s.list.txtErg) == step.listHash;
}

// Changes the straightening as a step that undo can take back.
void ChangeStraightening(Form1State& s, const std::optional<AxisLines>& to) {
  // Keeps only this change: any earlier step is replaced, so undo reaches back one straightening
  // at most.
  StraighteningStep step{s.straightening, to, s.list.txtErg.size(),
                         std::hash<std::string_view>{}(s.list.txtErg)};
  s.straightening = to;
  s.straighten.lastStep = step;
}

// The file's pixel under a place on the picture as it is drawn: through
// the straightening back when one is shown.
PlanePoint FilePixel(const Form1State& s, PicturePoint shown) {
  // Without a straightening, the place shown is the file pixel itself.
  const PlanePoint p{shown.x, shown.y};
  if (!s.straightening) return p;
  // The straightening is worked out again for the current picture; if it refuses now, the point is
  // taken as shown.
  const auto current = Straighten(*s.straightening, s.view.picture);
  if (const auto* map = std::get_if<Straightening>(&current)) {
    return map->fromStraight(p);
  }
  return p;
}

}  // namespace

StraightenClick NextStraightenClick(const StraightenMode& mode) {
  // taken counts 0 to 3, which map to the enumerators in order.
  return static_cast<StraightenClick>(mode.taken);
}

void StraightenModeToggle(Form1State& s) {
  if (s.straighten.on) {
    LeaveStraightenMode(s);
    return;
  }
  // The modes that take clicks on the picture exclude each other.
  if (s.modes.trace) SetTraceMode(s, false);
  s.straighten.on = true;
  s.straighten.taken = 0;
  // The flags are set directly rather than through the panel switches, which would call
  // LeaveStraightenMode.
  s.modes.achsenDurchKlick = 0;
  s.modes.helpModus = 0;
  s.panels.picAchsenBorder = false;
  s.panels.picHelpBorder = false;
  Form_Resize(s);
}

void LeaveStraightenMode(Form1State& s) {
  s.straighten.on = false;
  s.straighten.taken = 0;
}

void StraightenReset(Form1State& s) {
  // An unstraightened picture records no step, so an earlier undo step stays.
  if (s.straightening) ChangeStraightening(s, std::nullopt);
  LeaveStraightenMode(s);
}

void StraightenPress(Form1State& s, AreaPoint at) {
  // A click is ignored when the mode is off or the view finds no picture point under it.
  const std::optional<PicturePoint> shown = FittedView(s).PictureFromArea(at);
  if (!s.straighten.on || !shown) return;
  StraightenMode& mode = s.straighten;
  const PlanePoint p = FilePixel(s, *shown);
  // Example: with two points taken, the click is stored at index 2 and taken becomes 3.
  if (mode.taken < int(mode.points.size())) {
    mode.points[mode.taken++] = p;
    return;
  }
  const AxisLines lines{mode.points[0], mode.points[1], mode.points[2], p};
  // Reset before checking, so after a refusal the mode waits for the first x click while staying
  // on.
  mode.taken = 0;
  const auto result = Straighten(lines, s.view.picture);
  if (const auto* refusal = std::get_if<StraighteningRefusal>(&result)) {
    mode.untoldRefusal = *refusal;
    return;
  }
  ChangeStraightening(s, lines);
  LeaveStraightenMode(s);
}

bool CanUndoStraightening(const Form1State& s) {
  const auto& step = s.straighten.lastStep;
  // Any change to the list's text, such as an added point, changes the fingerprint, so Ctrl+Z then
  // reaches the list instead.
  return step && !step->undone && s.straightening == step->after &&
         ListAsAt(s, *step);
}

bool CanRedoStraightening(const Form1State& s) {
  const auto& step = s.straighten.lastStep;
  return step && step->undone && s.straightening == step->before &&
         ListAsAt(s, *step);
}

bool UndoStraightening(Form1State& s) {
  if (!CanUndoStraightening(s)) return false;
  s.straightening = s.straighten.lastStep->before;
  // Marking the step undone is what makes redo possible.
  s.straighten.lastStep->undone = true;
  return true;
}

bool RedoStraightening(Form1State& s) {
  if (!CanRedoStraightening(s)) return false;
  s.straightening = s.straighten.lastStep->after;
  s.straighten.lastStep->undone = false;
  return true;
}

// Also drops the undo step and any refusal not yet told.
void ForgetStraightenMode(Form1State& s) { s.straighten = {}; }

}  // namespace mnx
