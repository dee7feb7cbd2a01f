#pragma once

#include <vector>

#include "extract/extract_settings.h"
#include "extract/pixels.h"
#include "extract/share_field.h"

namespace mnx {

struct TraceSettings {
  Area area;
  double gapLimit = kGapLimitRange.fallback;
  double reach = kReachRange.fallback;
};

// Why a trace stops at one end.
enum class TraceEnd {
  kAreaEdge,    // the curve leaves the area (its last point lies on the edge)
  kCurveEnds,   // no more of the colour within the gap limit
  kClosedLoop,  // back on its own way: round a closed curve, or round a
                // loop the curve ends in
  kLengthLimit  // longer than any curve through the area can be
};

struct TraceResult {
  ExtractStatus status = ExtractStatus::kDone;
  // The curve's centre line, about a point per pixel, in path order: from
  // the end further left, or from the click around a closed loop.
  std::vector<CurvePoint> path;
  TraceEnd firstEnd = TraceEnd::kCurveEnds;
  TraceEnd lastEnd = TraceEnd::kCurveEnds;
};

// Follows the curve of the picked colour from a click on it both ways to
// the area's edges or its ends. It keeps to its curve where others cross or
// text touches it (continuing in its direction over what is not its own,
// up to the gap limit), so it bridges dashes and dots too.
TraceResult TraceCurve(const ShareField& shares, CurvePoint click,
                       const TraceSettings& settings,
                       const Progress& progress = {});

}  // namespace mnx
