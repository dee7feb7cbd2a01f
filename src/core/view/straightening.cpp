#include "view/straightening.h"

#include <cmath>
#include <numbers>

namespace mnx {

namespace {

bool OnPicture(PlanePoint p, PixelSize picture) {
  return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= 0 && p.y >= 0 &&
         p.x <= picture.width && p.y <= picture.height;
}

PlanePoint Difference(PlanePoint to, PlanePoint from) {
  return {to.x - from.x, to.y - from.y};
}

double Length(PlanePoint v) { return std::hypot(v.x, v.y); }

double Cross(PlanePoint a, PlanePoint b) { return a.x * b.y - a.y * b.x; }

}  // namespace

std::variant<Straightening, StraighteningRefusal> Straighten(
    const AxisLines& lines, PixelSize picture) {
  for (const PlanePoint p : {lines.x1, lines.x2, lines.y1, lines.y2}) {
    if (!OnPicture(p, picture)) return StraighteningRefusal::NotOnThePicture;
  }
  PlanePoint u = Difference(lines.x2, lines.x1);
  PlanePoint v = Difference(lines.y2, lines.y1);
  const double uLength = Length(u);
  const double vLength = Length(v);
  if (uLength < kMinLinePixels) return StraighteningRefusal::XPointsTooClose;
  if (vLength < kMinLinePixels) return StraighteningRefusal::YPointsTooClose;
  if (std::fabs(u.y) > std::fabs(u.x)) {
    return StraighteningRefusal::XLineTooSteep;
  }
  if (std::fabs(v.x) > std::fabs(v.y)) {
    return StraighteningRefusal::YLineTooFlat;
  }
  // Unit directions, x pointing right and y down (the picture's own).
  const double uSign = u.x < 0 ? -1 : 1;
  const double vSign = v.y < 0 ? -1 : 1;
  u = {uSign * u.x / uLength, uSign * u.y / uLength};
  v = {vSign * v.x / vLength, vSign * v.y / vLength};
  // With both lines within 45 degrees of their directions this is the sine
  // of the angle between them, never negative.
  const double sine = Cross(u, v);
  if (sine < std::sin(kMinLinesApartDegrees * std::numbers::pi / 180)) {
    return StraighteningRefusal::LinesNearlyParallel;
  }
  // The crossing: x1 + t u = y1 + s v.
  const double t = Cross(Difference(lines.y1, lines.x1), v) / sine;
  const PlanePoint c{lines.x1.x + t * u.x, lines.x1.y + t * u.y};

  // Back from the straightened picture: its unit steps right and down are
  // the unit steps along the two lines, about the crossing.
  AffineMap back{u.x, v.x, u.y, v.y, 0, 0};
  const PlanePoint shift = back.Linear(c);
  back.dx = c.x - shift.x;
  back.dy = c.y - shift.y;
  // Its determinant is the sine, at least that of kMinLinesApartDegrees.
  return Straightening{Inverse(back).value(), back};
}

std::string_view RefusalText(StraighteningRefusal refusal) {
  switch (refusal) {
    case StraighteningRefusal::NotOnThePicture:
      return "A point of the axis lines lies outside the picture or is no "
             "number.";
    case StraighteningRefusal::XPointsTooClose:
      return "The two points on the x axis are too close together to make a "
             "line.";
    case StraighteningRefusal::YPointsTooClose:
      return "The two points on the y axis are too close together to make a "
             "line.";
    case StraighteningRefusal::XLineTooSteep:
      return "The x axis line runs more than 45 degrees from level.";
    case StraighteningRefusal::YLineTooFlat:
      return "The y axis line leans more than 45 degrees.";
    case StraighteningRefusal::LinesNearlyParallel:
      return "The two axis lines are less than 10 degrees apart, so they "
             "make no axes.";
  }
  return {};
}

}  // namespace mnx
