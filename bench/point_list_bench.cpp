#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <span>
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

// One click on Add: the append, its step in the history and the statistics
// of the whole list. The step is taken back after each add so every
// iteration sees the same length.
void BM_AddPoint(benchmark::State& state) {
  PointList list = MakeList(state.range(0));
  const std::size_t length = list.txtErg.size();
  const Calibration calibration;
  const TiltCompensation tilt{true, "45", ""};
  const std::string point = "51234.56\t9876.54";
  for (auto _ : state) {
    AppendPoints(list, std::span(&point, 1), calibration, tilt, '.');
    benchmark::DoNotOptimize(list.txtAvg.data());
    list.history.Undo(list.txtErg);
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

// One key typed into the middle of the list box: the list's new text goes
// to the history, which finds the changed place by comparing it with the
// old. Each key is taken back before the next, as a pause would do it.
void BM_KeyTypedIntoList(benchmark::State& state) {
  PointList list = MakeList(state.range(0));
  std::string typed = list.txtErg;
  typed.insert(typed.size() / 2, "7");
  const std::size_t length = list.txtErg.size();
  for (auto _ : state) {
    EditPoints(list, typed);
    list.history.Undo(list.txtErg);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(length));
  state.counters["kept_bytes"] = double(list.history.KeptBytes());
}
BENCHMARK(BM_KeyTypedIntoList)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace mnx

BENCHMARK_MAIN();
