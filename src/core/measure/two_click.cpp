/*
 * Runs the mode in which two presses on the picture place the axis bars. Both buttons change
 * achsenDurchKlick, then apply it through AchsenKlickAnschalten. TwoClickPicturePress alternates
 * achsenKlick between 1 and 0: it places the y parts when the value becomes 1, and the x parts
 * when it becomes 0, which also switches the mode off.
 */
#include "measure/two_click.h"

#include <cmath>
#include <cstdint>

#include "app/form1_state.h"

namespace mnx {

void AchsenKlickAnschalten(Form1State& s, PanelIndicators& panels) {
  panels.picAchsenBorder = s.modes.achsenDurchKlick != 0;
  s.modes.helpModus = 0;
  Form_Resize(s);
}

void PicAchsen_Click(Form1State& s, PanelIndicators& panels) {
  // Bitwise not swaps 0 and -1; every nonzero value counts as on.
  s.modes.achsenDurchKlick =
      static_cast<std::int16_t>(~s.modes.achsenDurchKlick);
  AchsenKlickAnschalten(s, panels);
}

void cmdAchsenClose_Click(Form1State& s, PanelIndicators& panels) {
  s.modes.achsenDurchKlick = 0;
  AchsenKlickAnschalten(s, panels);
}

bool TwoClickPicturePress(Form1State& s, PanelIndicators& panels, float x,
                          float y) {
  if (s.modes.achsenDurchKlick == 0) return false;
  float& klick = s.modes.achsenKlick;
  // Rounding and then taking the remainder of 2 turns 0 into 1 and 1 into 0.
  klick = static_cast<float>(std::fmod(std::nearbyint(klick + 1.0), 2.0));
  panels.imgKlickVisible = {klick == 0, klick == 1};

  const double left = double(s.layout.imgBild.left) + x;
  const double top = double(s.layout.imgBild.top) + y;
  Bars& b = s.bars;
  if (klick == 1) {
    SetPosition(b.yTick.top, top);
    SetPosition(b.yAchse.left, left + HalfRounded(b.yAchse.width));
    SetPosition(b.yTick.left, left - HalfRounded(b.yTick.width) +
                                  HalfRounded(b.yAchse.width));
    SetPosition(b.xAchse.left, left);
    return true;
  }
  SetPosition(b.xTick.left, left);
  SetPosition(b.xAchse.top, top);
  SetPosition(b.xTick.top, top - HalfRounded(b.xTick.height));
  // The definition is complete: the mode ends as if PicAchsen were clicked.
  PicAchsen_Click(s, panels);
  return true;
}

}  // namespace mnx
