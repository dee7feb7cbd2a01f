// Showing long lists in the list box: the window waits only for the first
// piece, whatever the length; the whole list arrives in time proportional
// to it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QPlainTextEdit>

#include "list_box_filler.h"
#include "list_lengths.h"
#include "qt_benchmark_main.h"

namespace {

QString Points(std::int64_t count) {
  QString text;
  for (std::int64_t i = 0; i < count; ++i) text += "12345.67\t89012.34\n";
  return text;
}

void ShowLongList(benchmark::State& state) {
  QPlainTextEdit box;
  box.setUndoRedoEnabled(false);  // as the main window's list box
  mnx::ListBoxFiller filler(&box);
  const QString text = Points(state.range(0));
  for (auto _ : state) filler.Show(text);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ShowLongList)->Apply(OverListLengths);

void FillLongList(benchmark::State& state) {
  QPlainTextEdit box;
  box.setUndoRedoEnabled(false);  // as the main window's list box
  mnx::ListBoxFiller filler(&box);
  const QString text = Points(state.range(0));
  for (auto _ : state) {
    QEventLoop loop;
    QObject::connect(&filler, &mnx::ListBoxFiller::Filled, &loop,
                     &QEventLoop::quit);
    filler.Show(text);
    if (filler.Filling()) loop.exec();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(FillLongList)->Apply(OverListLengths);

}  // namespace

QT_BENCHMARK_MAIN()
