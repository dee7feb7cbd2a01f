#pragma once

#include <string_view>
#include <vector>

#include "geometry.h"
#include "measure/axis_scale.h"

namespace mnx {

// A place on the picture in picture-area twips, from its top-left corner,
// where the view transform puts the picture's mouse events.
struct MarkPoint {
  float x = 0;
  float y = 0;
  bool operator==(const MarkPoint&) const = default;
};

struct MarkLine {
  MarkPoint from;
  MarkPoint to;
  bool operator==(const MarkLine&) const = default;
};

// What the picture shows of the taken points.
struct Marks {
  std::vector<MarkPoint> points;  // one cross per point in the picture area
  std::vector<MarkLine> pairs;    // measured distances, cut to the area
};

// The picture's rectangle in window twips and the size of one screen pixel
// in twips: marks that fall into the same pixel are kept once.
struct MarkArea {
  Rect imgBild;
  double pixel = 15;
};

// A taken point as the list holds it: its data values.
struct ListPoint {
  double x = 0;
  double y = 0;
};

struct ListPair {
  ListPoint first;
  ListPoint second;
};

// The points of a list text, read once per change of the text, so moving a
// bar only places them anew.
struct ListPoints {
  std::vector<ListPoint> points;
  std::vector<ListPair> pairs;
};

// A point is a line that reads as two numbers (x TAB y) by the regional
// rules the list is written with; any other line is skipped, so hand edits
// count. The pairs are the ones the statistics measure. One pass over the
// text.
ListPoints ReadListPoints(std::string_view list, char decimalSeparator);

// Where the calibration puts the points, so the marks follow the bars and
// show at once whether a calibration is right; with `pairs` the measured
// pairs are joined as well. Only what falls in the picture area is kept,
// once per pixel: a list of any length gives a bounded drawing. An axis
// whose factor is 0 or not finite places nothing.
Marks PlaceMarks(const ListPoints& list, const ConversionScales& scales,
                 const MarkArea& area, bool pairs);

}  // namespace mnx
