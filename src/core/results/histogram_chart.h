#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "results/histogram.h"

namespace mnx {

// The histogram as a drawing: boxes, lines and texts in pixels from the
// top-left corner. The window paints it and the SVG writer writes it, so
// the picture on screen, the PNG and the SVG are one drawing.

struct ChartBox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool operator==(const ChartBox&) const = default;
};

enum class ChartStroke {
  Axis,    // the axes and their ticks
  Mean,    // the mean of the lengths
  Spread,  // one standard deviation either side of it
};

struct ChartLine {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  ChartStroke stroke = ChartStroke::Axis;
  bool operator==(const ChartLine&) const = default;
};

enum class ChartAnchor { Start, Middle, End };

// A text whose baseline starts, is centred or ends at (x, y).
struct ChartText {
  double x = 0;
  double y = 0;
  std::string text;
  ChartAnchor anchor = ChartAnchor::Start;
  bool operator==(const ChartText&) const = default;
};

struct ChartColour {
  int red = 0;
  int green = 0;
  int blue = 0;
};

// The bars' fill and edge, and the lines of mean and spread; the rest is
// black on white.
inline constexpr ChartColour kChartBarFill{143, 179, 217};
inline constexpr ChartColour kChartBarEdge{47, 95, 143};
inline constexpr ChartColour kChartMark{192, 0, 0};

// The texts' size in pixels; the margins leave room for it.
inline constexpr double kChartFontPixels = 12;

struct HistogramChart {
  double width = 0;
  double height = 0;
  std::vector<ChartBox> bars;
  std::vector<ChartLine> lines;
  std::vector<ChartText> texts;
};

// The words of the chart in the current language.
struct ChartWords {
  std::string count;   // the vertical axis
  std::string length;  // the horizontal axis
  std::string pairs;   // before the number of lengths
  std::string mean;    // before mean and spread, and beside its line
  std::string spread;  // beside the lines one standard deviation off
  std::string empty;   // shown alone when there are no bins
};

// Lays the histogram out in a width x height picture: the bars over a
// length axis that spans the bins and the mean +/- one standard deviation,
// ticks at round numbers, the count of lengths and the mean and spread
// written with lengthPattern (as the statistics write the lengths) above.
HistogramChart LayOutHistogram(const Histogram& histogram, double width,
                               double height, const ChartWords& words,
                               std::string_view lengthPattern,
                               char decimalSeparator);

// Round values from low to high at most about maxTicks apart: multiples of
// 1, 2 or 5 times a power of ten.
std::vector<double> RoundTicks(double low, double high, int maxTicks);

}  // namespace mnx
