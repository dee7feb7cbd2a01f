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

void HelpAnschalten(Form1State& s, PanelIndicators& panels) {
  panels.picHelpBorder = s.modes.helpModus != 0;
  s.modes.achsenDurchKlick = 0;
  Form_Resize(s);
}

void picHelp_Click(Form1State& s, PanelIndicators& panels) {
  s.modes.helpModus = static_cast<std::int16_t>(~s.modes.helpModus);
  HelpAnschalten(s, panels);
}

void cmdHelpClose_Click(Form1State& s, PanelIndicators& panels) {
  s.modes.helpModus = 0;
  HelpAnschalten(s, panels);
}

}  // namespace mnx
