// A one-page PDF chart on screen against the same chart as a PNG of the
// page's pixel size: the floor (the PNG decoded and scaled to the picture
// area, as a bare viewer does), the PNG opened through the window, and the
// PDF opened through the window until its page is shown (the drawing
// program started, the page drawn at the area's size and handed back).
// The PDF's time over the floor's is the figure to watch.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

#include "file_names.h"
#include "form1.h"
#include "qt_benchmark_main.h"
#include "qt_platform.h"

namespace {

// US Letter at the page's pixel grid: 300 pixels per inch.
const QSize kPagePixels(2550, 3300);

// A line chart with axes, ticks and a curve of a few hundred points.
void DrawChart(QPainter& painter, QSizeF page) {
  const double unit = page.width() / 100;
  painter.fillRect(QRectF(QPointF(0, 0), page), Qt::white);
  painter.setPen(QPen(Qt::black, unit * 0.3));
  const QRectF plot(12 * unit, 10 * unit, 80 * unit, 60 * unit);
  painter.drawRect(plot);
  for (int i = 0; i <= 10; ++i) {
    const double x = plot.left() + plot.width() * i / 10;
    painter.drawLine(QPointF(x, plot.bottom()),
                     QPointF(x, plot.bottom() + unit));
  }
  QPolygonF curve;
  for (int i = 0; i <= 400; ++i) {
    const double u = i / 400.0;
    curve << QPointF(
        plot.left() + plot.width() * u,
        plot.bottom() - plot.height() * (0.5 + 0.4 * std::sin(12 * u) * u));
  }
  painter.setPen(QPen(Qt::blue, unit * 0.4));
  painter.drawPolyline(curve);
}

struct ChartFiles {
  QTemporaryDir dir;
  QString pdf;
  QString png;
};

const ChartFiles& Charts() {
  static ChartFiles files = [] {
    ChartFiles made;
    made.pdf = made.dir.filePath("chart.pdf");
    made.png = made.dir.filePath("chart.png");
    QPdfWriter writer(made.pdf);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    {
      QPainter painter(&writer);
      DrawChart(painter, QSizeF(writer.width(), writer.height()));
    }
    QImage picture(kPagePixels, QImage::Format_RGB32);
    {
      QPainter painter(&picture);
      painter.setRenderHint(QPainter::Antialiasing);
      DrawChart(painter, QSizeF(kPagePixels));
    }
    picture.save(made.png, "PNG");
    return made;
  }();
  return files;
}

// The real platform, with the drawing program of the build beside it.
class BuildPlatform : public mnx::QtPlatform {
 public:
  std::string ProgramFolder() override {
    return QFileInfo(MENSURIX_PDF_RENDERER).absolutePath().toStdString();
  }
};

void FloorPng(benchmark::State& state) {
  const QString path = Charts().png;
  const QSize area(600, 776);
  for (auto _ : state) {
    QImageReader reader(path);
    const QImage fitted = reader.read().scaled(area, Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation);
    benchmark::DoNotOptimize(fitted.constBits());
  }
}
BENCHMARK(FloorPng)->Unit(benchmark::kMillisecond);

void WindowPng(benchmark::State& state) {
  BuildPlatform platform;
  mnx::Form1 window(platform);
  platform.AttachTo(window.pictureView());
  window.Start(QString());
  auto* picture = window.findChild<QWidget*>("imgBild");
  for (auto _ : state) {
    window.Open(Charts().png);
    picture->repaint();
  }
}
BENCHMARK(WindowPng)->Unit(benchmark::kMillisecond);

void WindowPdf(benchmark::State& state) {
  BuildPlatform platform;
  mnx::Form1 window(platform);
  platform.AttachTo(window.pictureView());
  window.Start(QString());
  auto* picture = window.findChild<QWidget*>("imgBild");
  const std::string pdf = mnx::FileNameBytes(Charts().pdf);
  const std::string png = mnx::FileNameBytes(Charts().png);
  for (auto _ : state) {
    state.PauseTiming();
    window.Open(png);
    state.ResumeTiming();
    window.Open(pdf);
    while (window.state().picture.lblpfad != pdf) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    picture->repaint();
  }
}
BENCHMARK(WindowPdf)->Unit(benchmark::kMillisecond);

}  // namespace

QT_BENCHMARK_MAIN()
