/*
 * Converts between window positions in twips and axis values with one linear map per axis, built
 * from the calibration texts and the bars' reference positions.
 */
#include "measure/axis_scale.h"

#include <cmath>

#include "measure/leading_number.h"

namespace mnx {

namespace {

// A zero position span gives factor 0 instead of a division by zero; PositionOf then gives
// nothing.
double Factor(double valueSpan, double positionSpan) {
  return positionSpan == 0 ? 0 : valueSpan / positionSpan;
}

}  // namespace

double AxisScale::ValueAt(double position) const {
  const double v = UnitsAt(position);
  return log ? std::pow(10.0, v) : v;
}

double AxisScale::UnitsAt(double position) const {
  return start + factor * (position - origin);
}

std::optional<double> AxisScale::PositionOf(double value) const {
  if (factor == 0 || !std::isfinite(factor) || !std::isfinite(start)) {
    return std::nullopt;
  }
  if (!std::isfinite(value) || (log && value <= 0)) return std::nullopt;
  const double v = log ? std::log10(value) : value;
  const double position = origin + (v - start) / factor;
  if (!std::isfinite(position)) return std::nullopt;
  return position;
}

ConversionScales ScalesOf(const Calibration& c, const Bars& bars) {
  const double sx = LeadingNumber(c.startX);
  const double ex = LeadingNumber(c.endeX);
  const double sy = LeadingNumber(c.startY);
  const double ey = LeadingNumber(c.endeY);
  const ReferencePositions r = ReferencePositionsOf(bars);
  // For example start 0, end 100 and bars at 1000 and 3000 twips give factor 0.05, so position
  // 2000 reads 50.
  return {{sx, Factor(ex - sx, r.xe - r.xs), r.xs, c.logX},
          {sy, -Factor(ey - sy, r.ys - r.ye), r.ys, c.logY}};
}

}  // namespace mnx
