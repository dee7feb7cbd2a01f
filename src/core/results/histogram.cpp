/*
 * Bins the finite lengths into a Histogram. Mean and spread come from the statistics over every
 * length. The finite lengths are sorted, BinCount picks the number of bins from their quartiles
 * through Quantile, and each length is counted into the bin its offset from start falls in.
 */
#include "results/histogram.h"

#include <algorithm>
#include <cmath>

#include "measure/statistics.h"

namespace mnx {

namespace {

// The quantile q of sorted values, interpolated linearly between them.
double Quantile(const std::vector<double>& sorted, double q) {
  // sorted must not be empty. With {1, 2, 3, 4} and q 0.25, at is 0.75, so the result is 1 + 0.75
  // * (2 - 1) = 1.75.
  const double at = q * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(at));
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  return sorted[below] +
         (at - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

std::size_t BinCount(const std::vector<double>& sorted, double range) {
  const auto n = static_cast<double>(sorted.size());
  auto bins = static_cast<std::size_t>(std::ceil(std::log2(n))) + 1;
  const double iqr = Quantile(sorted, 0.75) - Quantile(sorted, 0.25);
  if (iqr > 0) {
    const double h = 2 * iqr / std::cbrt(n);
    const double fd = std::ceil(range / h);
    // Compared as a double before the cast, so a tiny IQR cannot produce an oversized count.
    if (fd > static_cast<double>(kMaxHistogramBins)) return kMaxHistogramBins;
    bins = std::max(bins, static_cast<std::size_t>(fd));
  }
  return std::min(bins, kMaxHistogramBins);
}

}  // namespace

Histogram LengthHistogram(std::span<const std::optional<double>> lengths) {
  Histogram h;
  h.mean = Mittelwert(lengths);
  h.spread = Standardabweichung(lengths);
  std::vector<double> values;
  values.reserve(lengths.size());
  for (const std::optional<double>& v : lengths) {
    if (v && std::isfinite(*v)) values.push_back(*v);
  }
  if (values.empty()) return h;
  std::sort(values.begin(), values.end());
  const double least = values.front();
  const double range = values.back() - least;
  std::size_t bins = 1;
  if (range > 0 && std::isfinite(range)) {
    bins = BinCount(values, range);
    h.start = least;
    h.width = range / static_cast<double>(bins);
  } else {
    // All lengths are equal here, so they get one bin centred on them: 20 gives width 2 and start
    // 19.
    h.width = least == 0 ? 1 : std::abs(least) / 10;
    h.start = least - h.width / 2;
  }
  h.counts.assign(bins, 0);
  for (const double v : values) {
    const double at = std::floor((v - h.start) / h.width);
    // The greatest length gives at equal to bins and is clamped into the last bin.
    const std::size_t bin =
        at <= 0 ? 0 : std::min(static_cast<std::size_t>(at), bins - 1);
    ++h.counts[bin];
  }
  h.count = values.size();
  return h;
}

}  // namespace mnx
