#include "app/equal_scale.h"

#include "app/settings_change.h"

namespace mnx {

void CropXGleichY(Form1State& s) {
  Bars& bars = s.bars;
  SetSize(bars.xAchse.width, bars.yAchse.height);
  BewegeTick(bars, "x");
  chkBildStretch_Click(s, false);
}

void CropYGleichX(Form1State& s) {
  Bars& bars = s.bars;
  SetSize(bars.yAchse.height, bars.xAchse.width);
  SetPosition(bars.yAchse.top, bars.xAchse.top - bars.yAchse.height);
  BewegeTick(bars, "y");
  chkBildStretch_Click(s, false);
}

void mnuCropAxes_Click(Form1State& s) {
  if (s.verschiebeObjekt == ActiveObject::YAchse) {
    CropXGleichY(s);
  } else {
    CropYGleichX(s);
  }
}

void cmdAchsenHerstelen_Click(Form1State& s) {
  for (int i = 0; i < 4; ++i) {
    Rect& bar = s.bars[static_cast<BarId>(i)];
    bar.top = s.achsenStandardPositionen[i].top;
    bar.left = s.achsenStandardPositionen[i].left;
  }
}

}  // namespace mnx
