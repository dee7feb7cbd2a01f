#pragma once

#include <optional>

#include "axes/bars.h"
#include "measure/calibration.h"

namespace mnx {

// One axis of the conversion between window twips and data values:
// value = start + factor * (position - origin), and a log axis then takes
// 10 to that value. The readout runs it forward; the marks of the taken
// points run it backward, so both always agree on the calibration.
struct AxisScale {
  double start = 0;
  double factor = 0;
  double origin = 0;
  bool log = false;

  double ValueAt(double position) const;
  // The value in the axis' own units: its exponent on a log axis.
  double UnitsAt(double position) const;

  // The window position where the axis has this value. None when the factor
  // is 0 or not finite (every position reads the same value), when the value
  // or the result is not finite, or for a value <= 0 on a log axis.
  std::optional<double> PositionOf(double value) const;
};

struct ConversionScales {
  AxisScale x;
  AxisScale y;
};

// The scales of the current calibration texts and bars. Screen y grows
// downward, so the y factor carries the minus sign of the y axis.
ConversionScales ScalesOf(const Calibration& calibration, const Bars& bars);

}  // namespace mnx
