// The readout that runs on every mouse move over the picture: through the
// core alone, and as a real mouse-move event delivered to the picture widget.
#include <benchmark/benchmark.h>

#include "app/form1_input.h"
#include "form1.h"
#include "pointer_moves.h"
#include "qt_benchmark_main.h"
#include "qt_platform.h"

namespace {

void CoreReadout(benchmark::State& state) {
  mnx::Form1State s;
  mnx::Form_Load(s);
  float x = 0;
  for (auto _ : state) {
    mnx::imgBild_MouseMove(s, x, 3000, '.');
    benchmark::DoNotOptimize(s.lblCoords.data());
    x = x > 7000 ? 0 : x + 15;
  }
}
BENCHMARK(CoreReadout);

void WidgetMouseMove(benchmark::State& state) {
  mnx::QtPlatform platform;
  mnx::Form1 window(platform);
  platform.AttachTo(window.pictureView());
  window.Start(QString());
  auto* picture = window.findChild<QWidget*>("imgBild");
  int x = 0;
  for (auto _ : state) {
    MovePointerAlongRow(picture, 200, 401, x);
  }
}
BENCHMARK(WidgetMouseMove);

}  // namespace

QT_BENCHMARK_MAIN()
