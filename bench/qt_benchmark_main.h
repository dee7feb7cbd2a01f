#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

// The main of a benchmark that needs real widgets: a QApplication on the
// headless platform unless another one is asked for.
#define QT_BENCHMARK_MAIN()                               \
  int main(int argc, char** argv) {                       \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) { \
      qputenv("QT_QPA_PLATFORM", "offscreen");            \
    }                                                     \
    QApplication app(argc, argv);                         \
    benchmark::Initialize(&argc, argv);                   \
    benchmark::RunSpecifiedBenchmarks();                  \
    benchmark::Shutdown();                                \
    return 0;                                             \
  }
