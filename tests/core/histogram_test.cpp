/*
 * Tests how LengthHistogram chooses bins and range, RoundTicks, the chart layout and its SVG
 * output. Lengths are optional doubles, and Range makes the whole numbers from one bound to the
 * other inclusive. The bin tests give worked counts for Sturges and Freedman-Diaconis and the cap
 * at kMaxHistogramBins. The chart tests check bar positions, the mean and spread marks, the text
 * for no data, and XML escaping.
 */
#include "results/histogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "results/histogram_chart.h"
#include "results/histogram_svg.h"

namespace mnx {
namespace {

using Lengths = std::vector<std::optional<double>>;

Lengths Range(int from, int to) {
  Lengths out;
  for (int v = from; v <= to; ++v) out.push_back(v);
  return out;
}

TEST(HistogramTest, FewLengthsTakeSturgesBins) {
  // n = 10: Sturges gives 5 bins; the IQR of 4.5 would give 3.
  const Histogram h = LengthHistogram(Range(1, 10));
  EXPECT_DOUBLE_EQ(h.start, 1);
  // (10 - 1) / 5 bins gives a width of 1.8, starting at 1.
  EXPECT_DOUBLE_EQ(h.width, 1.8);
  EXPECT_EQ(h.counts, (std::vector<std::size_t>{2, 2, 2, 2, 2}));
  EXPECT_EQ(h.count, 10u);
  EXPECT_DOUBLE_EQ(h.mean, 5.5);
  // The sample standard deviation of 1 to 10: sqrt(82.5 / 9) ≈ 3.02765.
  EXPECT_NEAR(h.spread, 3.02765, 1e-5);
}

TEST(HistogramTest, ManyLengthsTakeFreedmanDiaconisBins) {
  // n = 1000 evenly from 0 to 999: IQR 499.5, h = 99.9 gives 10 bins and
  // Sturges 11; at n = 100000 Freedman-Diaconis gives 47 to Sturges' 18.
  // One far outlier would ask for 10000 bins: the most there are instead.
  Lengths lengths = Range(0, 999);
  // The larger count wins: Sturges gives ceil(log2 1000) + 1 = 11, over 10.
  EXPECT_EQ(LengthHistogram(lengths).counts.size(), 11u);
  lengths = Range(0, 99999);
  const Histogram many = LengthHistogram(lengths);
  EXPECT_EQ(many.counts.size(), 47u);
  EXPECT_EQ(
      std::accumulate(many.counts.begin(), many.counts.end(), std::size_t{0}),
      100000u);
  lengths = Range(0, 999);
  lengths.push_back(1e6);
  // The outlier would call for far more bins, so the count stops at the cap.
  EXPECT_EQ(LengthHistogram(lengths).counts.size(), kMaxHistogramBins);
}

TEST(HistogramTest, EqualLengthsShareOneBinAroundThem) {
  const Histogram h = LengthHistogram(Lengths{5.0, 5.0, 5.0});
  EXPECT_EQ(h.counts, (std::vector<std::size_t>{3}));
  // A zero range gets a width of 0.5 centred on the value, so the bin runs from 4.75 to 5.25. A
  // lone 0 gets a width of 1 instead.
  EXPECT_DOUBLE_EQ(h.start, 4.75);
  EXPECT_DOUBLE_EQ(h.width, 0.5);
  EXPECT_DOUBLE_EQ(LengthHistogram(Lengths{0.0}).width, 1);
}

TEST(HistogramTest, OnlyFiniteLengthsAreBinned) {
  const double inf = std::numeric_limits<double>::infinity();
  const Histogram h = LengthHistogram(Lengths{1.0, inf, 3.0});
  // The count holds only the two finite values, while the mean still takes in the infinity.
  EXPECT_EQ(h.count, 2u);
  EXPECT_FALSE(std::isfinite(h.mean));
  EXPECT_TRUE(LengthHistogram(Lengths{inf}).counts.empty());
  EXPECT_TRUE(LengthHistogram(Lengths{}).counts.empty());
}

TEST(HistogramChartTest, RoundTicksAreMultiplesOfOneTwoOrFive) {
  // From 0.3 to 9.7 with at most 5 ticks, a step of 2 gives 2, 4, 6 and 8. An empty range gives no
  // ticks.
  EXPECT_EQ(RoundTicks(0.3, 9.7, 5), (std::vector<double>{2, 4, 6, 8}));
  EXPECT_EQ(RoundTicks(1, 10, 2), (std::vector<double>{5, 10}));
  EXPECT_EQ(RoundTicks(0, 1, 4), (std::vector<double>{0, 0.5, 1}));
  EXPECT_TRUE(RoundTicks(1, 1, 5).empty());
}

const ChartWords kWords{"count", "length",   "n",
                        "mean",  "+/- 1 SD", "No pairs measured"};

// Looks for an exact match among all of the chart's texts.
bool HasText(const HistogramChart& chart, const std::string& text) {
  for (const ChartText& t : chart.texts) {
    if (t.text == text) return true;
  }
  return false;
}

TEST(HistogramChartTest, BarsStandOnTheAxisAndTheMeanIsMarked) {
  // Lengths 5 and 10: two bins from 5 to 10; the axis spans 3.96 to 11.04
  // (mean 7.5 +/- 3.54) over the plot's 400 pixels from x 56.
  const Histogram h = LengthHistogram(Lengths{5.0, 10.0});
  const HistogramChart chart =
      LayOutHistogram(h, 476, 300, kWords, "0.00", '.');
  ASSERT_EQ(chart.bars.size(), 2u);
  // The plot's bottom lies 44 pixels above the chart's lower edge.
  const double bottom = 300 - 44;
  for (const ChartBox& bar : chart.bars) {
    EXPECT_DOUBLE_EQ(bar.y + bar.height, bottom);
  }
  EXPECT_DOUBLE_EQ(chart.bars[0].height, chart.bars[1].height);
  std::vector<ChartLine> marks;
  for (const ChartLine& l : chart.lines) {
    // Lines that are not axes and are taller than 100 pixels are the mean line and the two spread
    // lines.
    if (l.stroke != ChartStroke::Axis && l.y2 - l.y1 > 100) marks.push_back(l);
  }
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0].stroke, ChartStroke::Mean);
  EXPECT_NEAR(marks[0].x1, 56 + 200, 1e-9);  // the middle of the axis
  // Mean minus one SD sits at the axis start, and mean plus one SD at its end, 400 pixels on.
  EXPECT_NEAR(marks[1].x1, 56, 1e-9);
  EXPECT_NEAR(marks[2].x1, 456, 1e-9);
  EXPECT_TRUE(HasText(chart, "n = 2    mean 7.50 +/- 3.54"));
}

TEST(HistogramChartTest, NoBinsShowTheEmptyText) {
  const HistogramChart chart = LayOutHistogram(LengthHistogram(Lengths{}), 400,
                                               300, kWords, "0.00", '.');
  EXPECT_TRUE(chart.bars.empty());
  // With no data there are no lines either, not even axes.
  EXPECT_TRUE(chart.lines.empty());
  EXPECT_TRUE(HasText(chart, "No pairs measured"));
}

TEST(HistogramSvgTest, WritesTheChartWithItsTextsEscaped) {
  ChartWords words = kWords;
  words.length = "<length> & \"size\"";
  const HistogramChart chart = LayOutHistogram(
      LengthHistogram(Lengths{1.5, 2.5, 2.5}), 400, 300, words, "0.00", ',');
  const std::string svg = HistogramSvg(chart);
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("width=\"400\" height=\"300\""), std::string::npos);
  EXPECT_NE(svg.find("&lt;length&gt; &amp; &quot;size&quot;"),
            std::string::npos);
  // The numbers of the drawing keep their point; the texts use the comma.
  EXPECT_NE(svg.find("mean 2,17 +/- 0,58"), std::string::npos);
  std::size_t rects = 0;
  // Counts every occurrence of "<rect" in the output.
  for (std::size_t at = svg.find("<rect"); at != std::string::npos;
       at = svg.find("<rect", at + 1)) {
    ++rects;
  }
  // The SVG holds one rectangle more than there are bars.
  EXPECT_EQ(rects, 1 + chart.bars.size());
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

}  // namespace
}  // namespace mnx
