#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>
#include <string>

#include "results/histogram.h"
#include "results/histogram_chart.h"

class QPainter;

namespace mnx {

// Paints a chart laid out by the core: the bars, the lines of mean (solid)
// and spread (dashed) and the texts.
void PaintChart(QPainter& painter, const HistogramChart& chart);

// The chart on a white ground as a PNG file's bytes.
QByteArray ChartPng(const HistogramChart& chart);

// Shows the histogram of the measured lengths at the widget's size.
class HistogramView : public QWidget {
  Q_OBJECT
 public:
  explicit HistogramView(QWidget* parent = nullptr);

  // The lengths' histogram, the pattern their mean and spread are written
  // with, and the chart's words.
  void SetHistogram(const Histogram& histogram, std::string lengthPattern,
                    char decimalSeparator, ChartWords words);

  const Histogram& histogram() const { return histogram_; }

  // The same chart at another size, for saving.
  HistogramChart Chart(double width, double height) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Histogram histogram_;
  std::string pattern_;
  char separator_ = '.';
  ChartWords words_;
};

}  // namespace mnx
