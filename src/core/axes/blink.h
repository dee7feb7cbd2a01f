#pragma once

#include "axes/bars.h"

namespace mnx {

// One tick of the 400 ms blink timer, counted in blinkTakt: all four bars
// take the axis colour (a palette index), then the active axis bar and its
// marker show the alternate colour on even counts. In the pointer mode
// nothing blinks.
void BlinkStep(Bars& bars, float& blinkTakt, ActiveObject active,
               int axisColour);

// The check box "Achsen verstecken": the bars are hidden when v is 1 and
// shown for any other value.
void AchsenVerstecken(Bars& bars, int v);

}  // namespace mnx
