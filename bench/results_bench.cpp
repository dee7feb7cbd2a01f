// What the results window costs on a long list: the table computed anew
// after each change of the list while the window is shown, the histogram of
// its lengths, and a whole export. Compare the first with BM_AddPoint, the
// statistics every Add computes anyway.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "list_lengths.h"
#include "measure/number_format.h"
#include "results/histogram.h"
#include "results/results_export.h"
#include "results/results_table.h"

namespace mnx {
namespace {

std::string MakeList(std::int64_t points) {
  std::mt19937 random(42);
  std::uniform_real_distribution<double> value(0, 100000);
  std::string list;
  for (std::int64_t i = 0; i < points; ++i) {
    list += FormatNumber(value(random), "0.00", '.');
    list += '\t';
    list += FormatNumber(value(random), "0.00", '.');
    list += "\r\n";
  }
  return list;
}

void BM_PairsTable(benchmark::State& state) {
  const std::string list = MakeList(state.range(0));
  for (auto _ : state) {
    const ResultsTable table(ResultsKind::Pairs, list, '.');
    benchmark::DoNotOptimize(LengthHistogram(table.lengths()));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PairsTable)->Apply(OverListLengths);

void BM_ExportPairsCsv(benchmark::State& state) {
  const ResultsTable table(ResultsKind::Pairs, MakeList(state.range(0)), '.');
  for (auto _ : state) {
    benchmark::DoNotOptimize(ExportText(table, ExportFormat::Csv, '.'));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExportPairsCsv)->Apply(OverListLengths);

}  // namespace
}  // namespace mnx

BENCHMARK_MAIN();
