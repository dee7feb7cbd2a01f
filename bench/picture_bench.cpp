// Photographs of 24 and 108 megapixels: opening and showing one through the
// window against the bare full decode of the same file, each with its peak
// memory, and one repaint of the picture area as it happens while a bar is
// dragged across it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QImageReader>

#include "bench_memory.h"
#include "form1.h"
#include "photographs.h"
#include "qt_benchmark_main.h"
#include "qt_platform.h"

namespace {

QString PhotographFor(const benchmark::State& state) {
  return state.range(0) == 24 ? PhotographFile(6000, 4000)
                              : PhotographFile(12000, 9000);
}

void BareDecode(benchmark::State& state) {
  const QString path = PhotographFor(state);
  QImageReader::setAllocationLimit(0);
  PeakMemory memory;
  for (auto _ : state) {
    QImageReader reader(path);
    QImage image = reader.read();
    benchmark::DoNotOptimize(image.constBits());
  }
  memory.Report(state);
}
BENCHMARK(BareDecode)
    ->ArgName("megapixels")
    ->Arg(24)
    ->Arg(108)
    ->Unit(benchmark::kMillisecond);

void OpenAndShow(benchmark::State& state) {
  const QString path = PhotographFor(state);
  mnx::QtPlatform platform;
  mnx::Form1 window(platform);
  platform.AttachTo(window.pictureView());
  window.Start(QString());
  auto* picture = window.findChild<QWidget*>("imgBild");
  PeakMemory memory;
  for (auto _ : state) {
    window.Open(path);
    picture->repaint();
  }
  memory.Report(state);
}
BENCHMARK(OpenAndShow)
    ->ArgName("megapixels")
    ->Arg(24)
    ->Arg(108)
    ->Unit(benchmark::kMillisecond);

void RepaintDuringDrag(benchmark::State& state) {
  mnx::QtPlatform platform;
  mnx::Form1 window(platform);
  platform.AttachTo(window.pictureView());
  window.Start(PhotographFile(6000, 4000));
  auto* picture = window.findChild<QWidget*>("imgBild");
  picture->repaint();  // the scaled copy for this size is made once
  for (auto _ : state) picture->repaint(QRect(40, 40, 30, 200));
}
BENCHMARK(RepaintDuringDrag)->Unit(benchmark::kMicrosecond);

}  // namespace

QT_BENCHMARK_MAIN()
