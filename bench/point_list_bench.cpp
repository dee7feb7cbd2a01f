#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "measure/number_format.h"
#include "measure/point_list.h"

namespace mnx {
namespace {

// A list as Add writes it: points spread over a chart measured in
// thousands, so each line is about 20 characters long.
PointList MakeList(std::int64_t points) {
  std::mt19937 random(42);
  std::uniform_real_distribution<double> value(0, 100000);
  PointList list;
  for (std::int64_t i = 0; i < points; ++i) {
    list.txtErg += FormatNumber(value(random), "0.00", '.');
    list.txtErg += '\t';
    list.txtErg += FormatNumber(value(random), "0.00", '.');
    list.txtErg += "\r\n";
  }
  return list;
}

// One click on Add: the append and the statistics of the whole list. The
// list is cut back after each add so every iteration sees the same length.
void BM_AddPoint(benchmark::State& state) {
  PointList list = MakeList(state.range(0));
  const std::size_t length = list.txtErg.size();
  const TiltCompensation tilt{true, "45", ""};
  for (auto _ : state) {
    AddPoint(list, "51234.56\t9876.54", "0.00", "0.00", '.', tilt);
    benchmark::DoNotOptimize(list.txtAvg.data());
    list.txtErg.resize(length);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(length));
}
BENCHMARK(BM_AddPoint)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace mnx

BENCHMARK_MAIN();
