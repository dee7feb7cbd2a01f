#pragma once

#include <optional>
#include <span>
#include <vector>

#include "extract/pixels.h"

namespace mnx {

// The order of the points added: by x (a function's curve), or along the
// path (a curve that doubles back).
enum class PointOrder { kX, kPath };

// More points than this from one step flood the list.
inline constexpr std::size_t kMaxSteps = 100000;

// The multiples origin + k * step in [from, to] (either order), ascending.
// No value when the step is not positive or gives more than kMaxSteps.
std::optional<std::vector<double>> StepPositions(double from, double to,
                                                 double step, double origin);

// The path's points at the given x values (ascending), interpolated
// linearly between its points: every place the path reaches an x value
// gives a point, once also where it turns back there. With kX ordered by x
// (places at one x in path order), with kPath in path order.
//
// For a step in data units the caller passes the centre line converted
// into the axes' own units (the exponent on a log axis), so the points lie
// exactly at the step's values and the interpolation is straight where the
// picture's axis is.
std::vector<CurvePoint> PointsAtX(std::span<const CurvePoint> path,
                                  std::span<const double> xs, PointOrder order);

// Points every `step` along the path from its first point, in path order.
std::vector<CurvePoint> PointsAlongPath(std::span<const CurvePoint> path,
                                        double step);

}  // namespace mnx
