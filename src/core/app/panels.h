#pragma once

#include <array>

namespace mnx {

struct Form1State;

// What the two panel buttons and the two-click panel show beyond the mode
// flags. Each border is set only by its own panel's switch, so switching the
// other panel leaves it standing; the illustrations keep showing the click
// that is due even while the mode is off.
struct PanelIndicators {
  bool picAchsenBorder = false;
  bool picHelpBorder = false;
  std::array<bool, 2> imgKlickVisible{true, false};  // first, second click
};

// The two panels over the list column: the two-click axis definition and
// the key help. At most one is on; each switch lays the window out anew.

// Applies AchsenDurchKlick: PicAchsen's border, help panel off, new layout.
void AchsenKlickAnschalten(Form1State& s);

// PicAchsen (and the key A): inverts the mode and applies it.
void PicAchsen_Click(Form1State& s);

// The "x" of the two-click panel: mode off, applied.
void cmdAchsenClose_Click(Form1State& s);

// Applies HelpModus: picHelp's border, two-click mode off, new layout.
void HelpAnschalten(Form1State& s);

// picHelp (and the key H): inverts HelpModus and applies it.
void picHelp_Click(Form1State& s);

// The "x" of the help panel: HelpModus off, applied.
void cmdHelpClose_Click(Form1State& s);

// One click of the two-click definition at (x, y) twips from the picture's
// top-left corner, whatever the button. The first lays the y axis bar's
// centre column (x start) and the y marker's centre row (y end) on the
// click, with the marker centred on the bar and the x axis bar starting
// there; the second lays the x marker's centre column (x end) and the x axis
// bar's centre row (y start) on it, the marker centred on the bar, and ends
// the mode. So the clicked places read exactly the values typed for them.
void TwoClickPress(Form1State& s, float x, float y);

}  // namespace mnx
