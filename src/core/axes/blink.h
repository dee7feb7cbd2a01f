#pragma once

namespace mnx {

struct Bars;
struct Form1State;

// One tick of the 400 ms blink timer: all four bars take the axis colour,
// then the active axis bar and its marker show the alternate colour on even
// counts. In the pointer mode nothing blinks.
void BlinkStep(Form1State& s);

// The check box "Achsen verstecken": the bars are hidden when v is 1 and
// shown for any other value.
void AchsenVerstecken(Bars& bars, int v);

}  // namespace mnx
