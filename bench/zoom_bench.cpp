// Viewing the 108-megapixel photograph at any zoom through the region
// reader, as a picture area of a maximised window shows it: the peak memory
// of a viewing session and of each zoom alone (the floor viewer holds the
// whole picture, about 440 MiB for this one); a pan step at 400 % painted
// once its pixels are read; a zoom step from the fitted view to 100 % until
// its pixels are sharp.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "bench_memory.h"
#include "jpeg_picture_file.h"
#include "photographs.h"
#include "qt_benchmark_main.h"
#include "region_cache.h"

namespace {

constexpr QSize kArea(1280, 960);
constexpr QSizeF kPicture(12000, 9000);
constexpr qint64 kBudget = mnx::RegionCache::kDefaultBudget;
constexpr double kFitted = 1280.0 / 12000;

std::shared_ptr<const mnx::PictureSource> Photograph108(
    mnx::Indexing indexing = mnx::Indexing::Background) {
  return mnx::JpegPictureFile(PhotographFile(12000, 9000).toStdString(),
                              indexing);
}

// A view at scale (screen pixels per picture pixel) with the picture point
// at place (0 the left or top edge, 1 the right or bottom one) of the
// pannable range at the area's top-left corner.
QTransform View(double scale, QPointF place) {
  const QSizeF shown = QSizeF(kArea) / scale;
  const QPointF corner((kPicture.width() - shown.width()) * place.x(),
                       (kPicture.height() - shown.height()) * place.y());
  return QTransform::fromTranslate(-corner.x(), -corner.y()) *
         QTransform::fromScale(scale, scale);
}

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void Paint(mnx::RegionCache& cache, const QTransform& view, QImage& canvas) {
  QPainter painter(&canvas);
  cache.Paint(painter, view, QRectF(QPointF(0, 0), QSizeF(kArea)));
}

// Paints the view again whenever pixels come, until it is sharp.
void PaintUntilSharp(mnx::RegionCache& cache, const QTransform& view,
                     QImage& canvas) {
  QEventLoop loop;
  QObject::connect(&cache, &mnx::RegionCache::arrived, &loop,
                   &QEventLoop::quit);
  for (Paint(cache, view, canvas); !cache.Complete();
       Paint(cache, view, canvas)) {
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

const std::vector<QPointF> kPlaces{{0.5, 0.5}, {0, 0}, {1, 1}, {0.2, 0.8}};

void ViewingSession(benchmark::State& state) {
  const auto source = Photograph108();
  QImage canvas(kArea, QImage::Format_ARGB32_Premultiplied);
  PeakMemory memory;
  for (auto _ : state) {
    mnx::RegionCache cache(source, kBudget);
    PaintUntilSharp(cache, View(kFitted, {0, 0}), canvas);
    for (const double scale : {1.0, 4.0, 16.0}) {
      for (const QPointF place : kPlaces) {
        PaintUntilSharp(cache, View(scale, place), canvas);
      }
    }
    state.counters["held_mib"] = cache.HeldBytes() / double(1 << 20);
  }
  memory.Report(state);
}
BENCHMARK(ViewingSession)->Iterations(1)->Unit(benchmark::kSecond);

// One zoom alone, after the fitted view a picture always opens with.
void ViewAtZoom(benchmark::State& state) {
  const auto source = Photograph108();
  QImage canvas(kArea, QImage::Format_ARGB32_Premultiplied);
  const double scale = state.range(0) == 0 ? kFitted : state.range(0) / 100.0;
  PeakMemory memory;
  for (auto _ : state) {
    mnx::RegionCache cache(source, kBudget);
    PaintUntilSharp(cache, View(kFitted, {0, 0}), canvas);
    for (const QPointF place : kPlaces) {
      PaintUntilSharp(cache, View(scale, place), canvas);
    }
  }
  memory.Report(state);
}
BENCHMARK(ViewAtZoom)
    ->ArgName("percent")
    ->Arg(0)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Pan steps of 32 screen pixels at 400 %, each painted once the pixels of
// its place are read (the first pass along the path reads them).
void PanStepAt400(benchmark::State& state) {
  const auto source = Photograph108();
  QImage canvas(kArea, QImage::Format_ARGB32_Premultiplied);
  mnx::RegionCache cache(source, kBudget);
  PaintUntilSharp(cache, View(kFitted, {0, 0}), canvas);
  std::vector<QTransform> path;
  for (int step = 0; step < 24; ++step) {
    path.push_back(View(4, {0.5, 0.5}) *
                   QTransform::fromTranslate(-32 * step, 0));
  }
  for (const QTransform& view : path) PaintUntilSharp(cache, view, canvas);
  std::vector<double> times;
  std::size_t next = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Paint(cache, path[next], canvas);
    times.push_back(std::chrono::duration<double, std::milli>(
                        std::chrono::steady_clock::now() - start)
                        .count());
    if (!cache.Complete()) state.SkipWithError("a pan step was not read");
    next = (next + 1) % path.size();
  }
  std::nth_element(times.begin(), times.begin() + times.size() / 2,
                   times.end());
  state.counters["median_ms"] = times[times.size() / 2];
}
BENCHMARK(PanStepAt400)->Unit(benchmark::kMillisecond);

// From the fitted view to 100 % at a place, until the pixels there are the
// picture's own.
void ZoomStepTo100(benchmark::State& state) {
  // Indexed at once, as the picture is a few seconds after it opened; or,
  // to compare, read from its top each time.
  const auto source = Photograph108(state.range(1) != 0 ? mnx::Indexing::Now
                                                        : mnx::Indexing::Never);
  QImage canvas(kArea, QImage::Format_ARGB32_Premultiplied);
  const QPointF place = kPlaces[std::size_t(state.range(0))];
  double cpu = 0;
  for (auto _ : state) {
    mnx::RegionCache cache(source, kBudget);
    PaintUntilSharp(cache, View(kFitted, {0, 0}), canvas);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    PaintUntilSharp(cache, View(1, place), canvas);
    cpu += ProcessCpuSeconds() - cpuStart;
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
            .count());
  }
  // The processor time of all threads, which a busy machine does not
  // stretch as it stretches the time on the clock.
  state.counters["cpu_ms"] = 1000 * cpu / double(state.iterations());
}
BENCHMARK(ZoomStepTo100)
    ->ArgNames({"place", "indexed"})
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Indexing the photograph's rows, which runs once in the background.
void IndexRows(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(Photograph108(mnx::Indexing::Now).get());
  }
}
BENCHMARK(IndexRows)->Unit(benchmark::kMillisecond);

}  // namespace

QT_BENCHMARK_MAIN()
