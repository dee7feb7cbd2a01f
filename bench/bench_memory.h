#pragma once

#include <benchmark/benchmark.h>

#include <QFile>

// Peak memory of one benchmark: the kernel's high-water mark is reset when
// the benchmark starts, so pictures made or decoded before do not count.
class PeakMemory {
 public:
  PeakMemory() {
    QFile reset("/proc/self/clear_refs");
    if (reset.open(QIODevice::WriteOnly)) reset.write("5");
    startMib_ = StatusMib("VmRSS:");
  }

  // Reports the peak resident size and how much of it the benchmark added.
  void Report(benchmark::State& state) const {
    const double peak = StatusMib("VmHWM:");
    state.counters["peak_mib"] = peak;
    state.counters["added_mib"] = peak - startMib_;
  }

 private:
  static double StatusMib(const QByteArray& field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith(field)) {
        return line.mid(field.size()).trimmed().split(' ').front().toDouble() /
               1024.0;
      }
    }
    return 0;
  }

  double startMib_ = 0;
};
