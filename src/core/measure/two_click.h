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

// Applies AchsenDurchKlick: PicAchsen's border, help panel off, new layout.
void AchsenKlickAnschalten(Form1State& s, PanelIndicators& panels);

// PicAchsen (and the key A): inverts the mode and applies it.
void PicAchsen_Click(Form1State& s, PanelIndicators& panels);

// The "x" of the two-click panel: mode off, applied.
void cmdAchsenClose_Click(Form1State& s, PanelIndicators& panels);

// A press of any button on the picture at (x, y) twips from its top-left
// corner. With the mode on it is one click of the definition: the first
// places the y axis bar, its marker and the x axis bar's left end, the second
// the x marker and the x axis bar's height and ends the mode. Returns false,
// changing nothing, when the mode is off and the press belongs to the list.
bool TwoClickPicturePress(Form1State& s, PanelIndicators& panels, float x,
                          float y);

}  // namespace mnx
