/*
 * Turns key presses into actions and carries out the moves. TasteAufForm maps a key code and its
 * modifier bits to a KeyAction. The arrow key and step of that action then go to
 * VerschiebenMitPfeiltasten, which moves the active axis bar and re-fits through BewegeTick, or
 * nudges the mouse pointer through Platform. Both calls use the same two lookups, so they agree on
 * which keys are arrows. The last two functions only change which object is active.
 */
#include "axes/key_table.h"

#include <climits>
#include <cmath>
#include <optional>

#include "platform.h"
#include "view/zoom_pan.h"

namespace mnx {

namespace {

struct Direction {
  int dx = 0;
  int dy = 0;
};

std::optional<Direction> ArrowDirection(int keyCode) {
  switch (keyCode) {
    case key::kLeft:
      return Direction{-1, 0};
    case key::kUp:
      return Direction{0, -1};
    case key::kRight:
      return Direction{1, 0};
    case key::kDown:
      return Direction{0, 1};
    default:
      return std::nullopt;
  }
}

// The modifier set must match a case exactly, so any combination that includes Alt falls to the
// default.
std::optional<std::int16_t> ArrowStep(int shift) {
  switch (shift) {
    case 0:
      return 300;
    case modifier::kShift:
      return 100;
    case modifier::kCtrl:
      return 50;
    case modifier::kCtrl | modifier::kShift:
      return 10;
    default:
      return std::nullopt;
  }
}

// A pointer coordinate moved by a fractional number of pixels; no value when
// the sum leaves the range of a screen coordinate.
std::optional<int> PixelMoved(int from, double by) {
  const double to = std::nearbyint(double(from) + by);
  // Written as a negated range test so that a NaN sum is rejected as well.
  if (!(to >= INT_MIN && to <= INT_MAX)) return std::nullopt;
  return static_cast<int>(to);
}

void MovePointer(Platform& platform, Direction d, std::int16_t step) {
  // The steps 300, 100, 50 and 10 give 60, 20, 10 and 2 pixels.
  const double pixels = step * 0.2;
  const PixelPoint at = platform.CursorPos();
  const std::optional<int> x = PixelMoved(at.x, d.dx * pixels);
  const std::optional<int> y = PixelMoved(at.y, d.dy * pixels);
  // If either coordinate falls out of range, the pointer does not move at all.
  if (x && y) platform.SetCursorPos({*x, *y});
}

void MoveBar(Rect& bar, Direction d, double step) {
  // Both new coordinates are worked out in double before either field is set.
  const double left = double(bar.left) + d.dx * step;
  const double top = double(bar.top) + d.dy * step;
  SetPosition(bar.left, left);
  SetPosition(bar.top, top);
}

}  // namespace

KeyAction TasteAufForm(int keyCode, int shift) {
  switch (keyCode) {
    case key::kEnter:
    case key::kSpace:
      return {KeyActionKind::AddPoint};
    case key::kA:
      return {KeyActionKind::ToggleTwoClick};
    case key::kH:
      return {KeyActionKind::ToggleHelp};
    case key::kTab:
      return {KeyActionKind::SwitchAxis};
    case key::kV:
      if (shift == modifier::kCtrl) return {KeyActionKind::PasteBitmap};
      return {};
    default:
      break;
  }
  // Any other key gives None, and so does an arrow with an unmatched modifier set.
  if (!ArrowDirection(keyCode)) return {};
  const std::optional<std::int16_t> step = ArrowStep(shift);
  if (!step) return {};
  return {KeyActionKind::Move, keyCode, *step};
}

void VerschiebenMitPfeiltasten(Bars& bars, ActiveObject active,
                               Platform& platform, int keyCode,
                               std::int16_t step, double zoom) {
  const std::optional<Direction> d = ArrowDirection(keyCode);
  if (!d) return;
  switch (active) {
    case ActiveObject::XAchse:
      MoveBar(bars.xAchse, *d, BarStepTwips(step, zoom));
      // The bar moves first, so its marker is placed onto the bar's new line.
      BewegeTick(bars, "x");
      break;
    case ActiveObject::YAchse:
      MoveBar(bars.yAchse, *d, BarStepTwips(step, zoom));
      BewegeTick(bars, "y");
      break;
    case ActiveObject::Bild:
      // The pointer takes the raw step, not a step scaled by zoom.
      MovePointer(platform, *d, step);
      break;
  }
}

void SwitchVerschiebeObjekte(ActiveObject& active) {
  if (active == ActiveObject::XAchse) {
    active = ActiveObject::YAchse;
  } else if (active == ActiveObject::YAchse) {
    active = ActiveObject::XAchse;
  }
}

void mnuSwapAchse(ActiveObject& active) {
  active = active == ActiveObject::XAchse ? ActiveObject::YAchse
                                          : ActiveObject::XAchse;
}

}  // namespace mnx
