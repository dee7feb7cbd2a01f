// A large photograph: loading and showing it through the window against the
// bare decode of the same file, and one repaint of the picture area as it
// happens while a bar is dragged across it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include "form1.h"
#include "qt_benchmark_main.h"
#include "qt_platform.h"

namespace {

QString LargeJpeg() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString file = dir.filePath("large.jpg");
    QImage image(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    for (int i = 0; i < 4000; i += 50) painter.drawLine(0, i, 6000, 4000 - i);
    painter.end();
    image.save(file, "JPG", 90);
    return file;
  }();
  return path;
}

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void BareDecode(benchmark::State& state) {
  const QString path = LargeJpeg();
  for (auto _ : state) {
    QImageReader reader(path);
    QImage image = reader.read();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BareDecode)->Unit(benchmark::kMillisecond);

void LoadAndShow(benchmark::State& state) {
  const QString path = LargeJpeg();
  mnx::QtPlatform platform;
  mnx::Form1 window(platform);
  platform.AttachTo(window.pictureView());
  window.Start(QString());
  auto* picture = window.findChild<QWidget*>("imgBild");
  for (auto _ : state) {
    window.Open(path);
    picture->repaint();
  }
  state.counters["peak_rss_mb"] = PeakRssMb();
}
BENCHMARK(LoadAndShow)->Unit(benchmark::kMillisecond);

void RepaintDuringDrag(benchmark::State& state) {
  mnx::QtPlatform platform;
  mnx::Form1 window(platform);
  platform.AttachTo(window.pictureView());
  window.Start(LargeJpeg());
  auto* picture = window.findChild<QWidget*>("imgBild");
  picture->repaint();  // the scaled copy for this size is made once
  for (auto _ : state) picture->repaint(QRect(40, 40, 30, 200));
}
BENCHMARK(RepaintDuringDrag)->Unit(benchmark::kMicrosecond);

}  // namespace

QT_BENCHMARK_MAIN()
