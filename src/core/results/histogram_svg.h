#pragma once

#include <string>

#include "results/histogram_chart.h"

namespace mnx {

// The chart as an SVG document (UTF-8): the bars, the lines (mean solid,
// the standard deviations dashed) and the texts on a white ground, the
// size of the chart in pixels.
std::string HistogramSvg(const HistogramChart& chart);

}  // namespace mnx
