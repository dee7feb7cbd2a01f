/*
 * Sets the bars' colours on each blink tick and switches their visibility, writing into the shared
 * Bars fields.
 */
#include "axes/blink.h"

#include <cmath>
#include <cstdint>

#include "axes/palette.h"

namespace mnx {

void BlinkStep(Bars& b, float& takt, ActiveObject active, int c) {
  takt += 1;
  // The wrap keeps the alternation: 999 is odd and the next count is 0, which is even.
  if (takt == 1000) takt = 0;

  // Resetting all four bars first clears a highlight left on the axis that is no longer active.
  b.colour.fill(c);

  const int shown = std::fmod(takt, 2.0f) == 0 ? AlternateColour(c) : c;
  if (active == ActiveObject::XAchse) {
    b.colour[static_cast<int>(BarId::XAchse)] = shown;
    b.colour[static_cast<int>(BarId::XTick)] = shown;
  } else if (active == ActiveObject::YAchse) {
    b.colour[static_cast<int>(BarId::YAchse)] = shown;
    b.colour[static_cast<int>(BarId::YTick)] = shown;
  }
}

void AchsenVerstecken(Bars& bars, int v) { bars.visible = v != 1; }

}  // namespace mnx
