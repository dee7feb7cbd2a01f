#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace mnx {

// The distribution of the measured lengths: bins of equal width from the
// least length to the greatest.
struct Histogram {
  double start = 0;  // the left edge of the first bin
  double width = 0;  // of every bin
  std::vector<std::size_t> counts;
  std::size_t count = 0;  // lengths in the bins: every finite one
  // Mean and sample standard deviation of every length, as the statistics
  // give them.
  double mean = 0;
  double spread = 0;
  bool operator==(const Histogram&) const = default;
};

// More bins than this would be thinner than a line on any screen.
inline constexpr std::size_t kMaxHistogramBins = 100;

// The bins of the lengths. Their number is the larger of Sturges' rule,
// ceil(log2 n) + 1, and the Freedman-Diaconis rule, ceil(range / h) with
// h = 2 IQR / cbrt(n) (quartiles interpolated linearly between the sorted
// values), at most kMaxHistogramBins: Sturges' rule keeps a few lengths in
// a few bins, Freedman-Diaconis resolves many without being thrown by an
// outlier. A length on a bin edge goes to the bin right of it, the
// greatest into the last. Equal lengths share one bin a tenth of their
// value wide (1 wide for 0), centred on them. No bins without a finite
// length.
Histogram LengthHistogram(std::span<const std::optional<double>> lengths);

}  // namespace mnx
