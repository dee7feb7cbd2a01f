#include "app/equal_scale.h"

#include <cmath>
#include <optional>

#include "app/settings_change.h"

namespace mnx {

namespace {

// The twips along y that span as many picture pixels as one twip along x,
// in the view the picture is drawn in now; without a picture, one.
double YTwipsPerXTwip(const Form1State& s) {
  const std::optional<PictureScale> scale =
      FittedView(s).TwipsPerPicturePixel();
  return scale ? scale->y / scale->x : 1.0;
}

}  // namespace

// The picture goes back to its own proportions first and the bars follow
// it. The lengths are then measured between the reference positions, where
// the readings come from, and made equal in the picture's own pixels: the
// layout draws a picture a little flatter than its proportions when its
// height is bound, and a pixel of it spans fewer twips down than across.
void CropXGleichY(Form1State& s) {
  chkBildStretch_Click(s, false);
  Bars& bars = s.bars;
  const ReferencePositions r = ReferencePositionsOf(bars);
  SetPosition(bars.xAchse.left, r.xs);
  SetSize(bars.xAchse.width, std::fabs(r.ys - r.ye) / YTwipsPerXTwip(s));
  BewegeTick(bars, "x");
}

void CropYGleichX(Form1State& s) {
  chkBildStretch_Click(s, false);
  Bars& bars = s.bars;
  const ReferencePositions r = ReferencePositionsOf(bars);
  const double length = std::fabs(r.xe - r.xs) * YTwipsPerXTwip(s);
  SetSize(bars.yAchse.height, length);
  // The bar stands on the x axis bar's centre line, so the y start stays.
  SetPosition(bars.yAchse.top, r.ys - length);
  BewegeTick(bars, "y");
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
