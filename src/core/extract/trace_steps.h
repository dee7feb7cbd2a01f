#pragma once

#include <vector>

#include "extract/pixels.h"
#include "extract/share_field.h"

namespace mnx {

// Which side of the area an edge step lies on.
enum class EdgeSide { kNone, kLeftOrRight, kTopOrBottom };

// A point the tracer found on a cut across the curve, in path order.
struct TraceStep {
  CurvePoint point;
  // What the cut covers across the curve: its line's width where the whole
  // cut lies on the line, less where a dash ends or something crosses.
  double fill = 0;
  bool gapBefore = false;  // a bridged gap lies before it
  // Where the curve leaves the area, found by going on in its direction
  // from the last cut, not on a cut.
  EdgeSide edge = EdgeSide::kNone;
};

// The centre line through the steps. A cut only partly on the line, at the
// end of a dash or beside a crossing, is centred off it, so those at the
// ends of each stretch between gaps are left out; a dot, which has no
// whole cut, gives the centroid of its pixels instead. Where the curve
// leaves the area after such a cut or dot, it is taken on to the edge from
// the points kept. Then each stretch is
// smoothed by a quadratic fit over nine points, so the staircase of a line
// drawn without anti-aliasing evens out while a bend keeps its shape. The
// centre line of a closed curve ends where it begins. `area` has its sides
// in order.
std::vector<CurvePoint> CentreLine(const std::vector<TraceStep>& steps,
                                   const ShareField& shares, const Area& area,
                                   bool closed);

}  // namespace mnx
