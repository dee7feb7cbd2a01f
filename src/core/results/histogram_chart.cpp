/*
 * Turns a Histogram into boxes, lines and texts for a picture of a given size. LayOutHistogram
 * keeps a plot area inside fixed margins and maps lengths and counts onto it with two Scales. It
 * appends every piece through ChartBuilder, which also formats the numbers, and RoundTicks and
 * RoundStep pick the round values the axes are marked at.
 */
#include "results/histogram_chart.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "measure/number_format.h"

namespace mnx {

namespace {

// Room around the plot for the texts.
constexpr double kLeft = 56;
constexpr double kRight = 20;
constexpr double kTop = 40;
constexpr double kBottom = 44;
constexpr double kTick = 4;
// A text's width is not known here; this is a little more than a
// character's at kChartFontPixels, so the legend's parts do not meet.
constexpr double kCharWidth = 0.62 * kChartFontPixels;
constexpr double kLegendLine = 18;

double RoundStep(double raw) {
  // raw must be positive. It is rounded up to 1, 2, 5 or 10 times its power of ten: 0.23 gives
  // 0.5, 3.7 gives 5, and 12 gives 20.
  const double power = std::pow(10, std::floor(std::log10(raw)));
  const double r = raw / power;
  if (r <= 1) return power;
  if (r <= 2) return 2 * power;
  if (r <= 5) return 5 * power;
  return 10 * power;
}

// Maps values of [low, high] onto pixels of [from, to].
struct Scale {
  double low, high, from, to;
  double operator()(double v) const {
    // A reversed pixel range flips the axis: the count scale maps 0 onto py1, the bottom.
    return from + (v - low) / (high - low) * (to - from);
  }
};

class ChartBuilder {
 public:
  ChartBuilder(HistogramChart& chart, std::string_view pattern, char sep)
      : chart_(chart), pattern_(pattern), sep_(sep) {}

  void Line(double x1, double y1, double x2, double y2, ChartStroke stroke) {
    chart_.lines.push_back({x1, y1, x2, y2, stroke});
  }
  void Text(double x, double y, std::string text, ChartAnchor anchor) {
    chart_.texts.push_back({x, y, std::move(text), anchor});
  }
  // General writes axis numbers with an empty pattern; Length writes mean and spread with the
  // lengths' pattern.
  std::string General(double v) const { return FormatNumber(v, "", sep_); }
  std::string Length(double v) const { return FormatNumber(v, pattern_, sep_); }

 private:
  HistogramChart& chart_;
  // A view: the pattern passed in must outlive the builder, which lives only for one
  // LayOutHistogram call.
  std::string_view pattern_;
  char sep_;
};

std::size_t Largest(const std::vector<std::size_t>& counts) {
  // counts must not be empty; LayOutHistogram returns before its first call when they are.
  return *std::max_element(counts.begin(), counts.end());
}

}  // namespace

std::vector<double> RoundTicks(double low, double high, int maxTicks) {
  std::vector<double> ticks;
  if (!(high > low) || !std::isfinite(high - low) || maxTicks < 1) {
    return ticks;
  }
  const double step = RoundStep((high - low) / maxTicks);
  const double first = std::ceil(low / step);
  const auto most = static_cast<std::size_t>(2 * maxTicks);
  // With low 0.3, high 2.1 and maxTicks 4, step is 0.5 and first is 1, giving 0.5, 1, 1.5 and 2.
  // The size check stops after 2 * maxTicks + 1 values.
  for (double i = first; i * step <= high && ticks.size() <= most; ++i) {
    ticks.push_back(i * step);
  }
  return ticks;
}

HistogramChart LayOutHistogram(const Histogram& h, double width, double height,
                               const ChartWords& words,
                               std::string_view lengthPattern,
                               char decimalSeparator) {
  HistogramChart chart{width, height, {}, {}, {}};
  ChartBuilder b(chart, lengthPattern, decimalSeparator);
  const double px0 = kLeft;
  const double px1 = width - kRight;
  const double py0 = kTop;
  const double py1 = height - kBottom;
  // With no bins, or a plot under 40 pixels either way, only the empty word is drawn, centred.
  if (h.counts.empty() || px1 - px0 < 40 || py1 - py0 < 40) {
    b.Text(width / 2, height / 2, words.empty, ChartAnchor::Middle);
    return chart;
  }

  // The length axis spans the bins and the marks of mean and spread.
  double low = h.start;
  double high = h.start + h.width * static_cast<double>(h.counts.size());
  const bool marked = std::isfinite(h.mean) && std::isfinite(h.spread);
  if (marked) {
    low = std::min(low, h.mean - h.spread);
    high = std::max(high, h.mean + h.spread);
  }
  const Scale x{low, high, px0, px1};
  // countStep is at least 1, so the count ticks are whole numbers. top is the largest count
  // rounded up to a whole step: a largest count of 7 gives step 2 and top 8.
  const double countStep =
      std::max(1.0, RoundStep(static_cast<double>(Largest(h.counts)) / 5));
  const double top =
      std::ceil(static_cast<double>(Largest(h.counts)) / countStep) * countStep;
  const Scale y{0, top, py1, py0};

  for (std::size_t i = 0; i < h.counts.size(); ++i) {
    if (h.counts[i] == 0) continue;
    const double left = x(h.start + h.width * static_cast<double>(i));
    const double right = x(h.start + h.width * static_cast<double>(i + 1));
    const double up = y(static_cast<double>(h.counts[i]));
    chart.bars.push_back({left, up, right - left, py1 - up});
  }

  b.Line(px0, py1, px1, py1, ChartStroke::Axis);
  b.Line(px0, py0, px0, py1, ChartStroke::Axis);
  // About one length tick per 80 pixels, and never fewer than 2.
  const int xTicks = std::max(2, static_cast<int>((px1 - px0) / 80));
  for (const double t : RoundTicks(low, high, xTicks)) {
    b.Line(x(t), py1, x(t), py1 + kTick, ChartStroke::Axis);
    b.Text(x(t), py1 + kTick + kChartFontPixels + 2, b.General(t),
           ChartAnchor::Middle);
  }
  for (double c = 0; c <= top; c += countStep) {
    b.Line(px0 - kTick, y(c), px0, y(c), ChartStroke::Axis);
    // A third of the font size lowers the baseline so the number sits about level with its tick.
    b.Text(px0 - kTick - 2, y(c) + kChartFontPixels / 3, b.General(c),
           ChartAnchor::End);
  }
  b.Text((px0 + px1) / 2, height - 8, words.length, ChartAnchor::Middle);
  b.Text(px0, py0 - 8, words.count, ChartAnchor::Middle);

  std::string title = words.pairs + " = " + std::to_string(h.count);
  if (marked) {
    title += "    " + words.mean + " " + b.Length(h.mean) + " +/- " +
             b.Length(h.spread);
    b.Line(x(h.mean), py0, x(h.mean), py1, ChartStroke::Mean);
    std::vector<std::pair<std::string_view, ChartStroke>> legend;
    // A spread of 0, as for a single length, draws no spread lines and leaves spread out of the
    // legend.
    if (h.spread > 0) {
      for (const double at : {h.mean - h.spread, h.mean + h.spread}) {
        b.Line(x(at), py0, x(at), py1, ChartStroke::Spread);
      }
      legend.emplace_back(words.spread, ChartStroke::Spread);
    }
    legend.emplace_back(words.mean, ChartStroke::Mean);
    // The legend, from the right edge leftwards.
    double right = px1;
    // Each entry puts its word ending at right, then a line sample to the left of the estimated
    // word width, then leaves a gap of two characters. Spread is added first, so it ends up
    // rightmost.
    for (const auto& [word, stroke] : legend) {
      b.Text(right, kChartFontPixels + 4, std::string(word), ChartAnchor::End);
      right -= static_cast<double>(word.size()) * kCharWidth + 8;
      b.Line(right - kLegendLine, kChartFontPixels, right, kChartFontPixels,
             stroke);
      right -= kLegendLine + 2 * kCharWidth;
    }
  }
  b.Text(px0, kChartFontPixels + 4, title, ChartAnchor::Start);
  return chart;
}

}  // namespace mnx
