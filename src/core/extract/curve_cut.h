#pragma once

#include "extract/pixels.h"
#include "extract/share_field.h"

namespace mnx {

// A line of pixels across a curve: a column when the curve runs more along
// x than y, else a row. Where the band of a straight line crosses such a
// line of pixels, the centre of what it covers lies on its centre line,
// whatever its slope.
struct CurveCut {
  bool column = true;
  int index = 0;  // the column's x or the row's y
};

struct CutFinding {
  enum class Kind {
    kNothing,   // no pixel of the colour near the expected place
    kJunction,  // a run far longer than the curve is wide: something of the
                // same colour touches it here
    kFound
  } kind = Kind::kNothing;
  double centre = 0;    // along the cut, in picture pixels
  double coverage = 0;  // the shares of the run summed
};

// Looks along a cut for the run of pixels of the colour
// nearest to `expected` within `reach`, and gives its centre: the shares'
// centroid over the run and one pixel either side, so the fringe of an
// anti-aliased line counts with what it covers.
CutFinding FindOnCut(const ShareField& shares, CurveCut cut, double expected,
                     double reach, double longestRun);

}  // namespace mnx
