// Automatic extraction on picture pixels: tracing a curve 4000 px across,
// finding the markers in the plot area of a 24 MP chart, the colour overlay
// of a screenful as the tolerance slider moves, and a trace over a 108 MP
// picture read in bands, with the memory that takes.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

#include "bench_memory.h"
#include "extract/colour_match.h"
#include "extract/markers.h"
#include "extract/match_map.h"
#include "extract/path_sampling.h"
#include "extract/trace.h"
#include "qt_benchmark_main.h"

namespace {

constexpr QRgb kCurve = 0xffd62728;

mnx::PixelView ViewOf(const QImage& image) {
  return {reinterpret_cast<const std::uint32_t*>(image.constBits()),
          image.width(), image.height(), image.bytesPerLine() / 4};
}

double Wave(double x) { return 600 + 400 * std::sin(x / 300); }

// A chart with a grey grid, an axis and three curves.
QImage Chart(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(QPen(QColor(210, 210, 210), 1));
  for (int x = 100; x < width; x += 100) painter.drawLine(x, 0, x, height);
  for (int y = 100; y < height; y += 100) painter.drawLine(0, y, width, y);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor colours[] = {QColor(kCurve), QColor(31, 119, 180),
                            QColor(44, 160, 44)};
  for (int k = 0; k < 3; ++k) {
    QPolygonF curve;
    for (double x = 0; x < width; ++x) {
      curve << QPointF(x, Wave(x + 400 * k) * height / 1200);
    }
    painter.setPen(QPen(colours[k], 2));
    painter.drawPolyline(curve);
  }
  return image;
}

// From a click on the red curve to its points every 10 px of x.
void TraceCurve4000(benchmark::State& state) {
  static const QImage chart = Chart(4200, 1200);
  const mnx::PixelView view = ViewOf(chart);
  const mnx::CurvePoint click{2000, Wave(2000)};
  std::size_t points = 0;
  for (auto _ : state) {
    const mnx::ColourPick pick = mnx::PickColour(view, click, 4);
    const mnx::ViewShares shares(view, {pick.colour, pick.background});
    const mnx::TraceResult trace =
        mnx::TraceCurve(shares, click, {mnx::XRange(100, 4100, 1200)});
    const auto steps =
        mnx::StepPositions(trace.path.front().x, trace.path.back().x, 10, 100);
    points = mnx::PointsAtX(trace.path, *steps, mnx::PointOrder::kX).size();
    benchmark::DoNotOptimize(points);
  }
  state.counters["points"] = double(points);
}
BENCHMARK(TraceCurve4000)->Unit(benchmark::kMillisecond);

// Filled circles of 9 px on a grid with a curve of another colour.
QImage MarkerChart() {
  QImage image = Chart(6000, 4000);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(148, 103, 189));
  for (int k = 0; k < 2000; ++k) {
    const double x = 150 + (k % 50) * 114.3, y = 150 + (k / 50) * 92.7;
    painter.drawEllipse(QPointF(x + 0.37 * (k % 7), y + 0.23 * (k % 5)), 4.5,
                        4.5);
  }
  return image;
}

void FindMarkers24MP(benchmark::State& state) {
  static const QImage chart = MarkerChart();
  mnx::ViewSource source(ViewOf(chart));
  const mnx::ColourPick pick = mnx::PickColour(ViewOf(chart), {150, 150}, 4);
  mnx::MarkerSettings settings;
  settings.area = {100, 100, 5900, 3900};
  std::size_t found = 0;
  for (auto _ : state) {
    found = mnx::FindMarkers(source, {pick.colour, pick.background}, {150, 150},
                             settings)
                .centres.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["markers"] = double(found);
}
BENCHMARK(FindMarkers24MP)->Unit(benchmark::kMillisecond);

// One step of the tolerance slider over a screenful of picture.
void OverlayScreen(benchmark::State& state) {
  static const QImage chart = Chart(1920, 1080);
  std::vector<std::uint8_t> mask(1920 * 1080);
  int tolerance = 20;
  for (auto _ : state) {
    tolerance = tolerance % 200 + 1;
    benchmark::DoNotOptimize(
        mnx::MarkMatches(ViewOf(chart), {kCurve, 0xffffffff, double(tolerance)},
                         mask.data(), 1920));
  }
}
BENCHMARK(OverlayScreen)->Unit(benchmark::kMillisecond);

// A 12000 x 9000 chart drawn band by band as a decoder would hand it over,
// so no more than a band of it exists at a time.
class ChartBands final : public mnx::PixelSource {
 public:
  ChartBands() {
    for (int x = 0; x < Width(); ++x) {
      centres_.push_back(4500 + 3500 * std::sin(x / 1500.0));
    }
  }
  int Width() const override { return 12000; }
  int Height() const override { return 9000; }
  mnx::PixelView Read(const mnx::PixelBox& box) override {
    band_.assign(std::size_t(box.width) * box.height, 0xffffffff);
    for (int y = 0; y < box.height; ++y) {
      const int top = box.top + y;
      std::uint32_t* row = band_.data() + std::size_t(y) * box.width;
      if (top % 300 == 0) std::fill_n(row, box.width, 0xffd2d2d2);
      for (int x = 0; x < box.width; ++x) {
        if ((box.left + x) % 300 == 0) row[x] = 0xffd2d2d2;
        // A curve 3 px wide, blended with the white by what it covers.
        const double centre = centres_[box.left + x];
        const double cover = std::min(top + 1.0, centre + 1.5) -
                             std::max(double(top), centre - 1.5);
        if (cover > 0) {
          const auto fade =
              std::uint32_t(std::lround(255 * (1 - std::min(cover, 1.0))));
          row[x] = 0xffd60000 | fade << 8 | fade;
        }
      }
    }
    return {band_.data(), box.width, box.height, box.width};
  }

 private:
  std::vector<double> centres_;
  std::vector<std::uint32_t> band_;
};

void TraceInBands108MP(benchmark::State& state) {
  PeakMemory memory;
  for (auto _ : state) {
    ChartBands source;
    const mnx::Area area = mnx::XRange(0, 12000, 9000);
    const mnx::MatchMapResult built =
        mnx::BuildMatchMap(source, {0xffd60000, 0xffffffff}, area);
    const mnx::TraceResult trace =
        mnx::TraceCurve(built.map, {6000, 4500 + 3500 * std::sin(4.0)}, {area});
    benchmark::DoNotOptimize(trace.path.size());
  }
  memory.Report(state);
}
BENCHMARK(TraceInBands108MP)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

QT_BENCHMARK_MAIN()
