// The results table over a list text, written as CSV and TSV, and the
// histogram of its lengths as SVG. The first byte chooses: bit 0 a decimal
// comma, bit 1 the pairs table, bit 2 a tilt factor of 2; the rest is the
// list. Numbered rows count up from 1 without a gap, the pairs table has one
// length per numbered pair, each TSV line keeps the table's columns, and the
// histogram holds every finite length once.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "results/histogram.h"
#include "results/histogram_chart.h"
#include "results/histogram_svg.h"
#include "results/results_export.h"
#include "results/results_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 1) return 0;
  const char separator = data[0] & 1 ? ',' : '.';
  const mnx::ResultsKind kind =
      data[0] & 2 ? mnx::ResultsKind::Pairs : mnx::ResultsKind::Points;
  std::optional<double> factor;
  if (data[0] & 4) factor = 2.0;
  const std::string list(reinterpret_cast<const char*>(data) + 1, size - 1);
  const mnx::ResultsTable table(kind, list, separator, factor);

  std::size_t numbered = 0;
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    if (table.number(row) == 0) continue;
    FUZZ_CHECK(table.number(row) == ++numbered);
  }
  if (kind == mnx::ResultsKind::Pairs) {
    FUZZ_CHECK(table.lengths().size() == numbered);
  }

  const std::string tsv =
      mnx::ExportText(table, mnx::ExportFormat::Tsv, separator);
  std::size_t lines = 0;
  std::size_t tabs = 0;
  for (const char c : tsv) {
    if (c == '\t') ++tabs;
    if (c == '\r') continue;
    if (c == '\n') {
      FUZZ_CHECK(tabs + 1 == table.columns().size());
      tabs = 0;
      ++lines;
    }
  }
  FUZZ_CHECK(lines == table.rowCount() + 1);
  const std::string csv =
      mnx::ExportText(table, mnx::ExportFormat::Csv, separator);
  FUZZ_CHECK(csv.ends_with("\r\n"));

  const mnx::Histogram h = mnx::LengthHistogram(table.lengths());
  std::size_t finite = 0;
  for (const auto& length : table.lengths()) {
    if (length && std::isfinite(*length)) ++finite;
  }
  FUZZ_CHECK(h.count == finite);
  FUZZ_CHECK(std::accumulate(h.counts.begin(), h.counts.end(),
                             std::size_t{0}) == finite);
  FUZZ_CHECK(h.counts.size() <= mnx::kMaxHistogramBins);
  const std::string svg = mnx::HistogramSvg(mnx::LayOutHistogram(
      h, 800, 500, {"count", "length", "n", "mean", "sd", "none"}, "0.00",
      separator));
  FUZZ_CHECK(svg.ends_with("</svg>\n"));
  return 0;
}
