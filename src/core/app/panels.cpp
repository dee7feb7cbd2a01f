/*
 * Switches the two panels over the list column and runs the two-click axis definition. A click
 * handler first changes its mode flag, inverting it between 0 and -1 or clearing it. The matching
 * Anschalten function then applies that flag: it ends the straightening mode, sets its own border,
 * turns the other panel's mode off, turns tracing off when its panel is on, and lays the window
 * out again. TwoClickPress alternates between the two clicks and moves the bars.
 */
#include "app/panels.h"

#include <cmath>
#include <cstdint>

#include "app/form1_state.h"
#include "app/straighten_mode.h"

namespace mnx {

void AchsenKlickAnschalten(Form1State& s) {
  // Only a panel being switched on ends the straightening mode and tracing; switching off leaves
  // both as they are.
  if (s.modes.achsenDurchKlick != 0) LeaveStraightenMode(s);
  s.panels.picAchsenBorder = s.modes.achsenDurchKlick != 0;
  s.modes.helpModus = 0;
  if (s.modes.achsenDurchKlick != 0) s.modes.trace = false;
  Form_Resize(s);
}

void PicAchsen_Click(Form1State& s) {
  // Bitwise inversion turns 0 into -1 and -1 into 0.
  s.modes.achsenDurchKlick =
      static_cast<std::int16_t>(~s.modes.achsenDurchKlick);
  AchsenKlickAnschalten(s);
}

void cmdAchsenClose_Click(Form1State& s) {
  s.modes.achsenDurchKlick = 0;
  AchsenKlickAnschalten(s);
}

void TwoClickPress(Form1State& s, float x, float y) {
  float& klick = s.modes.achsenKlick;
  // From 0 this gives 1 for the first click, and from 1 it gives fmod(2, 2) = 0 for the second.
  klick = static_cast<float>(std::fmod(std::nearbyint(klick + 1.0), 2.0));
  s.panels.imgKlickVisible = {klick == 0, klick == 1};

  // The press is relative to the picture; adding imgBild's place gives the window twips the bars
  // are placed in.
  const double left = double(s.layout.imgBild.left) + x;
  const double top = double(s.layout.imgBild.top) + y;
  Bars& b = s.bars;
  if (klick == 1) {
    CentreRowAt(b.yTick, top);
    CentreColumnAt(b.yAchse, left);
    CentreColumnAt(b.yTick, left);
    SetPosition(b.xAchse.left, left);
    return;
  }
  CentreColumnAt(b.xTick, left);
  CentreRowAt(b.xAchse, top);
  CentreRowAt(b.xTick, top);
  // The definition is complete: the mode ends as if PicAchsen were clicked.
  PicAchsen_Click(s);
}

void HelpAnschalten(Form1State& s) {
  if (s.modes.helpModus != 0) LeaveStraightenMode(s);
  s.panels.picHelpBorder = s.modes.helpModus != 0;
  s.modes.achsenDurchKlick = 0;
  if (s.modes.helpModus != 0) s.modes.trace = false;
  Form_Resize(s);
}

void picHelp_Click(Form1State& s) {
  s.modes.helpModus = static_cast<std::int16_t>(~s.modes.helpModus);
  HelpAnschalten(s);
}

void cmdHelpClose_Click(Form1State& s) {
  s.modes.helpModus = 0;
  HelpAnschalten(s);
}

}  // namespace mnx
