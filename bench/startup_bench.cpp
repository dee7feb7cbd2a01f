// Start-up of the main window until its first frame is painted, without a
// picture, in one process (the windows are made and shown as at start-up).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <memory>

#include "bench_memory.h"
#include "form1.h"
#include "qt_benchmark_main.h"
#include "qt_platform.h"

namespace {

class FirstPaint : public QObject {
 public:
  bool seen = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) seen = true;
    return false;
  }
};

void StartToFirstFrame(benchmark::State& state) {
  PeakMemory memory;
  for (auto _ : state) {
    mnx::QtPlatform platform;
    auto window = std::make_unique<mnx::Form1>(platform);
    platform.AttachTo(window->pictureView());
    FirstPaint paint;
    window->installEventFilter(&paint);
    window->Start(QString());
    QElapsedTimer waited;
    waited.start();
    while (!paint.seen && waited.elapsed() < 10000) {
      QApplication::processEvents();
    }
    if (!paint.seen) state.SkipWithError("the window was never painted");
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  memory.Report(state);
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

QT_BENCHMARK_MAIN()
