#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "../tests/support/fake_platform.h"
#include "app/form1_state.h"
#include "documents/line_ends.h"
#include "documents/project_io.h"
#include "list_lengths.h"
#include "measure/number_format.h"

namespace mnx {
namespace {

namespace fs = std::filesystem;

constexpr int kPoints = 100'000;

// A project in a folder of its own: a picture path there and a long list
// of points spread over a chart measured in thousands. With a unit, every
// line carries it in Windows-1252 bytes, as from an old Windows file.
class BigProject {
 public:
  explicit BigProject(int points = kPoints, std::string unit = {}) {
    folder_ = fs::temp_directory_path() /
              ("mnx_project_bench_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    state.picture.lblpfad = (folder_ / "kurve.bmp").string();
    std::mt19937 random(42);
    std::uniform_real_distribution<double> value(0, 100000);
    for (int i = 0; i < points; ++i) {
      state.list.txtErg += FormatNumber(value(random), "0.00", '.');
      state.list.txtErg += '\t';
      state.list.txtErg += FormatNumber(value(random), "0.00", '.');
      state.list.txtErg += unit;
      state.list.txtErg += "\r\n";
    }
    state.list.txtAvg = "dx: 12.34 +- 1.20\r\ndy: 5.67 +- 0.80\r\nl: 13.57";
  }
  ~BigProject() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  Form1State state;

 private:
  fs::path folder_;
};

void BM_SaveProject(benchmark::State& bench) {
  BigProject project;
  FakePlatform platform;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(ProjektSpeichern(project.state, platform));
  }
  bench.SetBytesProcessed(bench.iterations() *
                          std::int64_t(project.state.list.txtErg.size()));
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

// Loading must grow in proportion to the list: compare the time per point
// over the range (Google Benchmark fits the order with Complexity).
void LoadProject(benchmark::State& bench, const std::string& unit) {
  BigProject project(static_cast<int>(bench.range(0)), unit);
  FakePlatform platform;
  const std::string path = *ProjektSpeichern(project.state, platform);
  for (auto _ : bench) {
    Form1State loaded;
    ProjektLaden(loaded, platform, path);
    benchmark::DoNotOptimize(loaded.list.txtErg.data());
  }
  bench.SetBytesProcessed(bench.iterations() *
                          std::int64_t(project.state.list.txtErg.size()));
  bench.SetComplexityN(bench.range(0));
}

void BM_LoadProject(benchmark::State& bench) { LoadProject(bench, {}); }
BENCHMARK(BM_LoadProject)->Apply(OverListLengths);

void BM_LoadWindows1252Project(benchmark::State& bench) {
  LoadProject(bench, " \xB5m");
}
BENCHMARK(BM_LoadWindows1252Project)->Apply(OverListLengths);

// The list's line ends both ways, as for showing it in its box and reading
// the box back.
void BM_ListLineEnds(benchmark::State& bench) {
  const BigProject project(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    const std::string shown = WithLfLineEnds(project.state.list.txtErg);
    benchmark::DoNotOptimize(WithCrLfLineEnds(shown).data());
  }
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_ListLineEnds)->Apply(OverListLengths);

}  // namespace
}  // namespace mnx

BENCHMARK_MAIN();
