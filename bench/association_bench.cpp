#include <benchmark/benchmark.h>

#include <string>

#include "../tests/support/temp_folder.h"
#include "shell/file_association.h"
#include "shell/registry_store.h"

namespace mnx {
namespace {

// A store that another program filled with chains of keys 512 levels deep,
// each level's name 255 bytes long: the deepest and longest the store takes.
std::string DeepStore(int chains) {
  std::string text = "Mensurix settings store 1\n";
  for (int c = 0; c < chains; ++c) {
    text += "key\tHKEY_CURRENT_USER";
    for (int level = 0; level < 512; ++level) {
      text += '\t';
      text += std::string(254, static_cast<char>('a' + c % 26));
      text += std::to_string(c / 26);
    }
    text += "\nvalue\t1\t\tbottom\n";
  }
  return text + "end\n";
}

std::string Texts(std::string_view) { return "associated"; }

// What a start does with the store before its first box: compare the
// association and, the first time, write it. The time over the number of
// chains shows how it grows; a start must stay well under a second.
void BM_FirstStartWithADeepStore(benchmark::State& bench) {
  const TempFolder folder;
  const std::string file = RegistryStoreFile(folder.Path());
  const std::string text = DeepStore(static_cast<int>(bench.range(0)));
  // The whole store is read: a store that did not parse would read as empty.
  if (!RegistryTree::Parse(text)) bench.SkipWithError("not a store");
  for (auto _ : bench) {
    bench.PauseTiming();
    WriteBytes(file, text);
    RegistryStore store(file);
    bench.ResumeTiming();
    benchmark::DoNotOptimize(
        DateienVerknüpfen(store, "/opt/mensurix", Texts, nullptr));
  }
  bench.SetBytesProcessed(bench.iterations() * std::int64_t(text.size()));
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_FirstStartWithADeepStore)
    ->RangeMultiplier(2)
    ->Range(1, 32)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_LaterStartWithADeepStore(benchmark::State& bench) {
  const TempFolder folder;
  const std::string file = RegistryStoreFile(folder.Path());
  WriteBytes(file, DeepStore(30));
  RegistryStore store(file);
  DateienVerknüpfen(store, "/opt/mensurix", Texts, nullptr);
  for (auto _ : bench) {
    benchmark::DoNotOptimize(
        DateienVerknüpfen(store, "/opt/mensurix", Texts, nullptr));
  }
}
BENCHMARK(BM_LaterStartWithADeepStore)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mnx

BENCHMARK_MAIN();
