#include "axes/bars.h"

#include <cmath>

namespace mnx {

namespace {

constexpr double kTwipsPerThickness = 14;

void SetIfValid(float& target, double value, bool isSize) {
  if (isSize ? IsValidSize(value) : IsValidPosition(value)) {
    target = static_cast<float>(value);
  }
}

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

ReferencePositions Referenzpositionen(const Bars& bars) {
  ReferencePositions r;
  r.xs = std::fabs(bars.yAchse.left + HalfRounded(bars.yAchse.width));
  r.xe = bars.xTick.left + HalfRounded(bars.xTick.width);
  r.ys = std::fabs(bars.xAchse.top + HalfRounded(bars.xAchse.height));
  r.ye = bars.yTick.top + HalfRounded(bars.yTick.height);
  return r;
}

void AchsenDickeSetzen(Bars& bars, double thickness) {
  const double thin = thickness * kTwipsPerThickness;
  SetIfValid(bars.xAchse.height, thin, true);
  SetIfValid(bars.yAchse.width, thin, true);
  SetIfValid(bars.xTick.width, thin, true);
  SetIfValid(bars.yTick.height, thin, true);
}

void AchsenLängenAnpassen(Bars& bars) {
  const ReferencePositions r = Referenzpositionen(bars);
  Rect& x = bars.xAchse;
  const double xLength = r.xe - r.xs;
  if (x.width != static_cast<float>(xLength))
    SetIfValid(x.width, xLength, true);
  if (x.left != static_cast<float>(r.xs)) SetIfValid(x.left, r.xs, false);
  if (xLength < 0) SetIfValid(x.left, r.xe, false);

  Rect& y = bars.yAchse;
  const double yLength = r.ys - r.ye;
  if (y.height != static_cast<float>(yLength))
    SetIfValid(y.height, yLength, true);
  if (y.top != static_cast<float>(r.ye)) SetIfValid(y.top, r.ye, false);
  if (yLength < 0) SetIfValid(y.top, r.ys, false);
}

void BewegeTick(Bars& bars, std::string_view tick) {
  if (tick == "x") {
    const Rect& axis = bars.xAchse;
    Rect& marker = bars.xTick;
    SetIfValid(marker.left, double(axis.left) + axis.width - 0.5 * marker.width,
               false);
    SetIfValid(marker.top,
               double(axis.top) + 0.5 * axis.height - 0.5 * marker.height,
               false);
  } else {
    const Rect& axis = bars.yAchse;
    Rect& marker = bars.yTick;
    SetIfValid(marker.left,
               double(axis.left) + 0.5 * axis.width - 0.5 * marker.width,
               false);
    SetIfValid(marker.top, double(axis.top) - 0.5 * marker.height, false);
  }
  AchsenLängenAnpassen(bars);
}

StandardPositions AchsenStartPlatzierung(Bars& bars, double thickness) {
  AchsenDickeSetzen(bars, thickness);
  SetIfValid(bars.yTick.left,
             double(bars.yAchse.left) - HalfRounded(bars.yTick.width), false);
  SetIfValid(bars.xTick.top,
             double(bars.xAchse.top) - HalfRounded(bars.xTick.height), false);
  AchsenLängenAnpassen(bars);
  StandardPositions positions;
  for (int i = 0; i < 4; ++i) {
    const Rect& bar = bars[static_cast<BarId>(i)];
    positions[i] = {ToInt16(bar.top), ToInt16(bar.left)};
  }
  return positions;
}

}  // namespace mnx
