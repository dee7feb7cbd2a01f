/*
 * Handles dragging the bars. BarPress records where the bar was grabbed and sets the drag flag;
 * VerschiebenMitMaus keeps that point under the pointer; BarRelease re-fits the bars and ends the
 * drag.
 */
#include "axes/bar_drag.h"

namespace mnx {

ActiveObject AxisOf(BarId bar) {
  return bar == BarId::XAchse || bar == BarId::XTick ? ActiveObject::XAchse
                                                     : ActiveObject::YAchse;
}

ActiveObject BarPress(DragState& drag, BarId bar, float x, float y) {
  drag.ziehModus = true;
  drag.greifX = x;
  const double rounded = RoundTwips(y);
  // A rounded value beyond int range leaves the previous greifY in place.
  if (rounded >= INT32_MIN && rounded <= INT32_MAX) {
    drag.greifY = static_cast<int>(rounded);
  }
  return AxisOf(bar);
}

void VerschiebenMitMaus(Bars& bars, const DragState& drag, BarId bar, float x,
                        float y) {
  Rect& r = bars[bar];
  // The pointer's position relative to the bar, less the grab offset, moves the bar so the grabbed
  // point stays under the pointer.
  const double top = double(r.top) - drag.greifY + y;
  const double left = double(r.left) - drag.greifX + x;
  SetPosition(r.top, top);
  SetPosition(r.left, left);
}

void BarRelease(Bars& bars, DragState& drag, BarId bar) {
  // Releases outside a drag return at once, so the re-fit below runs only after a press set
  // ziehModus.
  if (!drag.ziehModus) return;
  switch (bar) {
    case BarId::XAchse:
      BewegeTick(bars, "x");
      drag.ziehModus = false;
      break;
    case BarId::YAchse:
      BewegeTick(bars, "y");
      drag.ziehModus = false;
      break;
    case BarId::XTick:
    case BarId::YTick:
      drag.ziehModus = false;
      AchsenLängenAnpassen(bars);
      break;
  }
}

}  // namespace mnx
