#pragma once

#include "measure/two_click.h"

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

// Applies HelpModus: picHelp's border, two-click mode off, new layout.
void HelpAnschalten(Form1State& s, PanelIndicators& panels);

// picHelp (and the key H): inverts HelpModus and applies it.
void picHelp_Click(Form1State& s, PanelIndicators& panels);

// The "x" of the help panel: HelpModus off, applied.
void cmdHelpClose_Click(Form1State& s, PanelIndicators& panels);

}  // namespace mnx
