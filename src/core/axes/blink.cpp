#include "axes/blink.h"

#include <cmath>
#include <cstdint>

#include "app/form1_state.h"
#include "axes/palette.h"

namespace mnx {

void BlinkStep(Form1State& s) {
  float& takt = s.modes.blinkTakt;
  takt += 1;
  if (takt == 1000) takt = 0;

  const int c = SettingNumber(s.settings.achsenfarbe);
  Bars& b = s.bars;
  b.colour.fill(c);

  const int shown = std::fmod(takt, 2.0f) == 0 ? AlternateColour(c) : c;
  if (s.verschiebeObjekt == ActiveObject::XAchse) {
    b.colour[static_cast<int>(BarId::XAchse)] = shown;
    b.colour[static_cast<int>(BarId::XTick)] = shown;
  } else if (s.verschiebeObjekt == ActiveObject::YAchse) {
    b.colour[static_cast<int>(BarId::YAchse)] = shown;
    b.colour[static_cast<int>(BarId::YTick)] = shown;
  }
}

void AchsenVerstecken(Bars& bars, int v) { bars.visible = v != 1; }

}  // namespace mnx
