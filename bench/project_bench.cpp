#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "../tests/support/fake_platform.h"
#include "app/form1_state.h"
#include "documents/project_io.h"
#include "measure/number_format.h"

namespace mnx {
namespace {

namespace fs = std::filesystem;

constexpr int kPoints = 100'000;

// A project in a folder of its own: a picture path there and a long list
// of points spread over a chart measured in thousands.
class BigProject {
 public:
  BigProject() {
    folder_ = fs::temp_directory_path() /
              ("mnx_project_bench_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    state.picture.lblpfad = (folder_ / "kurve.bmp").string();
    std::mt19937 random(42);
    std::uniform_real_distribution<double> value(0, 100000);
    for (int i = 0; i < kPoints; ++i) {
      state.list.txtErg += FormatNumber(value(random), "0.00", '.');
      state.list.txtErg += '\t';
      state.list.txtErg += FormatNumber(value(random), "0.00", '.');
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

void BM_LoadProject(benchmark::State& bench) {
  BigProject project;
  FakePlatform platform;
  const std::string path = *ProjektSpeichern(project.state, platform);
  for (auto _ : bench) {
    Form1State loaded;
    ProjektLaden(loaded, platform, path);
    benchmark::DoNotOptimize(loaded.list.txtErg.data());
  }
  bench.SetBytesProcessed(bench.iterations() *
                          std::int64_t(project.state.list.txtErg.size()));
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mnx

BENCHMARK_MAIN();
