#pragma once

#include <vector>

#include "geometry.h"
#include "measure/axis_scale.h"
#include "measure/list_reader.h"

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

// Where the calibration puts the points, so the marks follow the bars and
// show at once whether a calibration is right; with `pairs` the measured
// pairs are joined as well. Only what falls in the picture area is kept,
// once per pixel: a list of any length gives a bounded drawing. An axis
// whose factor is 0 or not finite places nothing.
Marks PlaceMarks(const ListPoints& list, const ConversionScales& scales,
                 const MarkArea& area, bool pairs);

// One point, or one pair of the statistics, picked out on the picture.
struct MarkHighlight {
  enum class Kind { Point, Pair };
  Kind kind = Kind::Point;
  std::size_t index = 0;  // into the list's points, or the statistics' pair
  bool operator==(const MarkHighlight&) const = default;
};

// The marks of the highlighted point (its cross), or of the highlighted
// pair (the crosses of its two points and the line between them), placed as
// PlaceMarks places them. Nothing when the list holds no such point or pair
// of four numbers, or when none of it falls in the picture area.
Marks PlaceHighlight(const ListPoints& list, MarkHighlight highlight,
                     const ConversionScales& scales, const MarkArea& area);

}  // namespace mnx
