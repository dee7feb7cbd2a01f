// Photographs of 24 and 108 megapixels: opening and showing one through the
// window against the bare full decode of the same file, each with its peak
// memory, and one repaint of the picture area as it happens while a bar is
// dragged across it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cmath>

#include "bench_memory.h"
#include "form1.h"
#include "qt_benchmark_main.h"
#include "qt_platform.h"

namespace {

// Smooth light falloff, a few soft shapes and sensor noise: a JPEG of this
// costs what a real photograph costs, unlike a mostly white page.
QImage Photograph(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QRandomGenerator noise(20240611);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const double v = double(y) / height;
    for (int x = 0; x < width; ++x) {
      const double u = double(x) / width;
      const double shade =
          0.5 + 0.25 * std::sin(9 * u + 4 * v) * std::cos(7 * v - 3 * u);
      const quint32 n = noise.generate();
      const auto channel = [shade](double tint, quint32 jitter) {
        const int value = int(255 * shade * tint) + int(jitter & 31) - 16;
        return qBound(0, value, 255);
      };
      line[x] = qRgb(channel(1.1 - 0.4 * u, n), channel(0.9 + 0.2 * v, n >> 8),
                     channel(0.7 + 0.5 * u * v, n >> 16));
    }
  }
  return image;
}

// Made once and kept in the user's cache folder between runs.
QString PhotographFile(int width, int height) {
  QString folder =
      QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  folder += "/mensurix-bench";
  QDir().mkpath(folder);
  const QString path =
      QString("%1/photo-%2x%3.jpg").arg(folder).arg(width).arg(height);
  if (!QFileInfo::exists(path)) {
    const QString part = path + ".part";
    Photograph(width, height).save(part, "JPG", 90);
    QFile::rename(part, path);
  }
  return path;
}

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
