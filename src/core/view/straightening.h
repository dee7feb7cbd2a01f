#pragma once

#include <string_view>
#include <variant>

#include "platform.h"
#include "view/affine_map.h"

namespace mnx {

// The lines a scanned chart is straightened along, in pixels of the picture
// file: two points the user clicked on the chart's x axis and two on its y
// axis. Which point of a pair comes first does not matter.
struct AxisLines {
  PlanePoint x1;
  PlanePoint x2;
  PlanePoint y1;
  PlanePoint y2;
  bool operator==(const AxisLines&) const = default;
};

// Why lines straighten nothing; the window tells the user which.
enum class StraighteningRefusal {
  NotOnThePicture,      // a point outside the picture, or not a number
  XPointsTooClose,      // the two points of the x axis (nearly) coincide
  YPointsTooClose,      // the same for the y axis
  XLineTooSteep,        // the x axis runs more than 45 degrees from level
  YLineTooFlat,         // the y axis leans more than 45 degrees
  LinesNearlyParallel,  // the two lines are less than 10 degrees apart
};

// Two points closer than this give a line whose direction is mostly the
// click's rounding.
inline constexpr double kMinLinePixels = 4;
// Lines closer in direction than this cross at a place the clicks' rounding
// moves far.
inline constexpr double kMinLinesApartDegrees = 10;

// A straightened picture: the map from the file's pixels to the
// straightened picture's, and back. The straightened picture keeps the
// file's frame (its width and height), so the layout, the recorded pixel
// size and the fitted view stay as they were.
struct Straightening {
  AffineMap toStraight;
  AffineMap fromStraight;
};

// The map that turns the x axis line level and the y axis line upright: a
// rotation when the two are perpendicular, a shear when not. It keeps the
// axes' crossing where it is, so the chart stays in place and bars on its
// origin stay right, and it keeps lengths along either axis line, so the
// chart keeps its size along its axes. The x axis keeps pointing right and
// the y axis down, so the picture is never turned over; that is why a line
// more than 45 degrees off its direction is refused (two swapped lines
// are). Refused as well: points off the picture, two points of one line
// closer than kMinLinePixels, lines less than kMinLinesApartDegrees apart.
std::variant<Straightening, StraighteningRefusal> Straighten(
    const AxisLines& lines, PixelSize picture);

// What the user is told about a refusal, in a sentence: the reason, which
// fits clicks and stored lines alike.
std::string_view RefusalText(StraighteningRefusal refusal);

}  // namespace mnx
