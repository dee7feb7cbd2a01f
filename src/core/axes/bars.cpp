/*
 * Keeps the four bars (the x and y axis bars and their markers) and the readings they give. The
 * reference positions come from the centre lines of their thin sides: x start from the y bar, x
 * end from the x marker, y start from the x bar and y end from the y marker. AchsenLängenAnpassen
 * stretches the axis bars between those positions. Every function that moves bars here ends with
 * it, except when nothing moved and in BarsFollowPicture.
 */
#include "axes/bars.h"

#include <algorithm>
#include <cmath>

namespace mnx {

namespace {

// A rounded value outside int16, or a NaN, gives 0.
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
  // Reached only for a value outside the enum, which falls back to the x bar.
  return xAchse;
}

const Rect& Bars::operator[](BarId id) const {
  return const_cast<Bars&>(*this)[id];
}

ReferencePositions ReferencePositionsOf(const Bars& bars) {
  ReferencePositions r;
  // x start and y start are taken as absolute values.
  r.xs = std::fabs(bars.yAchse.left + HalfRounded(bars.yAchse.width));
  r.xe = bars.xTick.left + HalfRounded(bars.xTick.width);
  r.ys = std::fabs(bars.xAchse.top + HalfRounded(bars.xAchse.height));
  r.ye = bars.yTick.top + HalfRounded(bars.yTick.height);
  return r;
}

void CentreColumnAt(Rect& bar, double position) {
  SetPosition(bar.left, position - HalfRounded(bar.width));
}

void CentreRowAt(Rect& bar, double position) {
  SetPosition(bar.top, position - HalfRounded(bar.height));
}

void SetBarThickness(Bars& bars, double thickness) {
  const double thin = thickness * kTwipsPerThickness;
  SetSize(bars.xAchse.height, thin);
  SetSize(bars.yAchse.width, thin);
  SetSize(bars.xTick.width, thin);
  SetSize(bars.yTick.height, thin);
}

// The x bar runs from x start to x end and the y bar from y end down to y start. For example, x
// start 1000 and x end 5000 give width 4000 at left 1000.
void AchsenLängenAnpassen(Bars& bars) {
  const ReferencePositions r = ReferencePositionsOf(bars);
  Rect& x = bars.xAchse;
  const double xLength = r.xe - r.xs;
  SetSize(x.width, xLength);  // a negative length keeps the old one
  // When the ends are reversed, the bar's left moves to the smaller end.
  SetPosition(x.left, xLength < 0 ? r.xe : r.xs);

  Rect& y = bars.yAchse;
  const double yLength = r.ys - r.ye;
  SetSize(y.height, yLength);
  SetPosition(y.top, yLength < 0 ? r.ys : r.ye);
}

void BarsFollowPicture(Bars& bars, const Rect& from, const Rect& to) {
  // A rectangle with no positive size gives no scale, so the bars stay as they are.
  if (!(from.width > 0 && from.height > 0 && to.width > 0 && to.height > 0)) {
    return;
  }
  const double sx = double(to.width) / from.width;
  const double sy = double(to.height) / from.height;
  const auto mapX = [&](double x) { return to.left + (x - from.left) * sx; };
  const auto mapY = [&](double y) { return to.top + (y - from.top) * sy; };
  // The centre lines are where the readings are taken from.
  const auto moveAcross = [&](Rect& bar) {
    const double half = HalfRounded(bar.height);
    SetPosition(bar.top, mapY(bar.top + half) - half);
  };
  const auto moveAlong = [&](Rect& bar) {
    const double half = HalfRounded(bar.width);
    SetPosition(bar.left, mapX(bar.left + half) - half);
  };

  // The axis bars' start and long side scale with the picture, and their centre lines are mapped
  // like the markers', so each reading stays on the same picture point.
  Rect& x = bars.xAchse;
  SetPosition(x.left, mapX(x.left));
  SetSize(x.width, x.width * sx);
  moveAcross(x);
  Rect& y = bars.yAchse;
  SetPosition(y.top, mapY(y.top));
  SetSize(y.height, y.height * sy);
  moveAlong(y);
  for (Rect* marker : {&bars.xTick, &bars.yTick}) {
    moveAlong(*marker);
    moveAcross(*marker);
  }
}

void BewegeTick(Bars& bars, std::string_view tick) {
  // Any text other than "x" moves the y marker.
  if (tick == "x") {
    const Rect& axis = bars.xAchse;
    Rect& marker = bars.xTick;
    // The x marker is centred on the x bar's right end and on its centre line. The y marker below
    // is centred on the y bar's top end.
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

void BringBarsOntoPicture(Bars& bars, const Rect& area) {
  if (!(area.width > 0 && area.height > 0)) return;
  const double left = area.left;
  const double right = left + area.width;
  const double top = area.top;
  const double bottom = top + area.height;
  // How far a centre line at `from` (a bar's edge plus half its thin side)
  // has to move to lie within [low, high].
  const auto shift = [](double edge, float side, double low, double high) {
    const double centre = edge + HalfRounded(side);
    return std::clamp(centre, low, high) - centre;
  };
  // Each axis bar's marker moves across with it by the same amount, and each marker is also moved
  // along its axis on its own.
  const double dy = shift(bars.xAchse.top, bars.xAchse.height, top, bottom);
  const double dx = shift(bars.yAchse.left, bars.yAchse.width, left, right);
  const double xTickDx = shift(bars.xTick.left, bars.xTick.width, left, right);
  const double yTickDy = shift(bars.yTick.top, bars.yTick.height, top, bottom);
  // When no centre line moves, the early return also skips the re-fit.
  if (dx == 0 && dy == 0 && xTickDx == 0 && yTickDy == 0) return;
  SetPosition(bars.xAchse.top, bars.xAchse.top + dy);
  SetPosition(bars.xTick.top, bars.xTick.top + dy);
  SetPosition(bars.yAchse.left, bars.yAchse.left + dx);
  SetPosition(bars.yTick.left, bars.yTick.left + dx);
  SetPosition(bars.xTick.left, bars.xTick.left + xTickDx);
  SetPosition(bars.yTick.top, bars.yTick.top + yTickDy);
  AchsenLängenAnpassen(bars);
}

StandardPositions PlaceBarsAtStart(Bars& bars, double thickness) {
  SetBarThickness(bars, thickness);
  // Puts the y marker's centre line at the y bar's left edge, and the x marker's at the x bar's
  // top edge.
  SetPosition(bars.yTick.left,
              double(bars.yAchse.left) - HalfRounded(bars.yTick.width));
  SetPosition(bars.xTick.top,
              double(bars.xAchse.top) - HalfRounded(bars.xTick.height));
  AchsenLängenAnpassen(bars);
  StandardPositions positions;
  // Records top, then left, of each bar in the order of BarId's values 0 to 3.
  for (int i = 0; i < 4; ++i) {
    const Rect& bar = bars[static_cast<BarId>(i)];
    positions[i] = {ToInt16(bar.top), ToInt16(bar.left)};
  }
  return positions;
}

}  // namespace mnx
