// Adding one point to long lists through the real window: the click on Add
// appends to the list widget and recomputes the statistics from the list.
// Taking it back rewrites only the lines that go.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "../tests/support/fake_platform.h"
#include "form1.h"
#include "qt_benchmark_main.h"

namespace {

void AddThroughTheWindow(benchmark::State& state) {
  mnx::FakePlatform platform;
  mnx::Form1 window(platform);
  window.Start(QString());
  window.state().lblCoords = "123.45\t678.90";
  QString list;
  for (int i = 0; i < state.range(0); ++i) list += "123.45\t678.90\n";
  window.findChild<QPlainTextEdit*>("txtErg")->setPlainText(list);
  auto* add = window.findChild<QPushButton*>("cmdAdd");
  add->click();  // takes the hand-set list over into the core once
  for (auto _ : state) add->click();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(AddThroughTheWindow)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void AddAndUndoThroughTheWindow(benchmark::State& state) {
  mnx::FakePlatform platform;
  mnx::Form1 window(platform);
  window.Start(QString());
  window.state().lblCoords = "123.45\t678.90";
  QString list;
  for (int i = 0; i < state.range(0); ++i) list += "123.45\t678.90\n";
  window.findChild<QPlainTextEdit*>("txtErg")->setPlainText(list);
  auto* add = window.findChild<QPushButton*>("cmdAdd");
  auto* undo = window.findChild<QAction*>("mnuUndo");
  add->click();
  for (auto _ : state) {
    add->click();
    undo->trigger();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(AddAndUndoThroughTheWindow)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

QT_BENCHMARK_MAIN()
