#pragma once

#include <benchmark/benchmark.h>

// Runs a benchmark over the list lengths the list benchmarks share, timed in
// milliseconds and fitted to an order (Complexity), so that a time growing
// faster than the list shows. Use with ->Apply(OverListLengths).
inline void OverListLengths(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(62'500)
      ->Arg(250'000)
      ->Arg(1'000'000)
      ->Unit(benchmark::kMillisecond)
      ->Complexity();
}
