#include "axes/bars.h"

#include <cmath>

namespace mnx {

namespace {

std::int16_t ToInt16(double v) {
  const double r = RoundTwips(v);
  if (!(r >= INT16_MIN && r <= INT16_MAX)) return 0;
  return static_cast<std::int16_t>(r);
}

}  // namespace

Rect& Bars::operator[](BarId id) {
  switch (id) {
    case BarId::XAchse:
      return xAchse;
    case BarId::XTick:
      return xTick;
    case BarId::YAchse:
      return yAchse;
    case BarId::YTick:
      return yTick;
  }
  return xAchse;
}

const Rect& Bars::operator[](BarId id) const {
  return const_cast<Bars&>(*this)[id];
}

ReferencePositions ReferencePositionsOf(const Bars& bars) {
  ReferencePositions r;
  r.xs = std::fabs(bars.yAchse.left + HalfRounded(bars.yAchse.width));
  r.xe = bars.xTick.left + HalfRounded(bars.xTick.width);
  r.ys = std::fabs(bars.xAchse.top + HalfRounded(bars.xAchse.height));
  r.ye = bars.yTick.top + HalfRounded(bars.yTick.height);
  return r;
}

void SetBarThickness(Bars& bars, double thickness) {
  const double thin = thickness * kTwipsPerThickness;
  SetSize(bars.xAchse.height, thin);
  SetSize(bars.yAchse.width, thin);
  SetSize(bars.xTick.width, thin);
  SetSize(bars.yTick.height, thin);
}

void AchsenLängenAnpassen(Bars& bars) {
  const ReferencePositions r = ReferencePositionsOf(bars);
  Rect& x = bars.xAchse;
  const double xLength = r.xe - r.xs;
  SetSize(x.width, xLength);  // a negative length keeps the old one
  SetPosition(x.left, xLength < 0 ? r.xe : r.xs);

  Rect& y = bars.yAchse;
  const double yLength = r.ys - r.ye;
  SetSize(y.height, yLength);
  SetPosition(y.top, yLength < 0 ? r.ys : r.ye);
}

void BewegeTick(Bars& bars, std::string_view tick) {
  if (tick == "x") {
    const Rect& axis = bars.xAchse;
    Rect& marker = bars.xTick;
    SetPosition(marker.left,
                double(axis.left) + axis.width - 0.5 * marker.width);
    SetPosition(marker.top,
                double(axis.top) + 0.5 * axis.height - 0.5 * marker.height);
  } else {
    const Rect& axis = bars.yAchse;
    Rect& marker = bars.yTick;
    SetPosition(marker.left,
                double(axis.left) + 0.5 * axis.width - 0.5 * marker.width);
    SetPosition(marker.top, double(axis.top) - 0.5 * marker.height);
  }
  AchsenLängenAnpassen(bars);
}

StandardPositions PlaceBarsAtStart(Bars& bars, double thickness) {
  SetBarThickness(bars, thickness);
  SetPosition(bars.yTick.left,
              double(bars.yAchse.left) - HalfRounded(bars.yTick.width));
  SetPosition(bars.xTick.top,
              double(bars.xAchse.top) - HalfRounded(bars.xTick.height));
  AchsenLängenAnpassen(bars);
  StandardPositions positions;
  for (int i = 0; i < 4; ++i) {
    const Rect& bar = bars[static_cast<BarId>(i)];
    positions[i] = {ToInt16(bar.top), ToInt16(bar.left)};
  }
  return positions;
}

}  // namespace mnx
