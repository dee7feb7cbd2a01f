/*
 * Turns a HistogramChart, laid out elsewhere as boxes, lines and anchored texts, into painting.
 * The widget keeps the histogram and its words and lays the chart out again at its current size on
 * every paint. ChartPng paints a chart of any size into an image for saving. SetHistogram only
 * stores its inputs and schedules a repaint.
 */
#include "histogram_view.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <utility>

namespace mnx {

namespace {

QColor ToQt(ChartColour c) { return QColor(c.red, c.green, c.blue); }

QPen PenOf(ChartStroke stroke) {
  switch (stroke) {
    case ChartStroke::Mean:
      return QPen(ToQt(kChartMark), 2);
    case ChartStroke::Spread: {
      QPen pen(ToQt(kChartMark), 1.5);
      pen.setDashPattern({4, 8.0 / 3});  // 6 and 4 pixels at this width
      return pen;
    }
    case ChartStroke::Axis:
      break;
  }
  // Axis lines, and any stroke without its own case, are drawn black and one pixel wide.
  return QPen(Qt::black, 1);
}

}  // namespace

void PaintChart(QPainter& painter, const HistogramChart& chart) {
  // Save and restore leave the caller's pen, brush, font and hints as they were, since ChartPng
  // and paintEvent hand in their own painters.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(ToQt(kChartBarEdge), 1));
  painter.setBrush(ToQt(kChartBarFill));
  for (const ChartBox& b : chart.bars) {
    painter.drawRect(QRectF(b.x, b.y, b.width, b.height));
  }
  // Without clearing the brush, the lines would be drawn with the bar fill still set.
  painter.setBrush(Qt::NoBrush);
  for (const ChartLine& l : chart.lines) {
    painter.setPen(PenOf(l.stroke));
    painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
  }
  QFont font = painter.font();
  font.setPixelSize(static_cast<int>(kChartFontPixels));
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(font);
  for (const ChartText& t : chart.texts) {
    const QString text = QString::fromStdString(t.text);
    const double width = metrics.horizontalAdvance(text);
    double x = t.x;
    // The anchor moves the text's left end. For a text 30 pixels wide at x = 100, Middle draws it
    // from 85 and End from 70, while any other anchor starts at 100. t.y is the baseline.
    if (t.anchor == ChartAnchor::Middle) x -= width / 2;
    if (t.anchor == ChartAnchor::End) x -= width;
    painter.drawText(QPointF(x, t.y), text);
  }
  painter.restore();
}

QByteArray ChartPng(const HistogramChart& chart) {
  // RGB32 has no transparency, so the image is filled white before the chart is painted on it. The
  // chart's size is truncated to whole pixels.
  QImage image(static_cast<int>(chart.width), static_cast<int>(chart.height),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PaintChart(painter, chart);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

HistogramView::HistogramView(QWidget* parent) : QWidget(parent) {
  setObjectName("histogram");
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setMinimumHeight(160);
}

void HistogramView::SetHistogram(const Histogram& histogram,
                                 std::string lengthPattern,
                                 char decimalSeparator, ChartWords words) {
  histogram_ = histogram;
  pattern_ = std::move(lengthPattern);
  separator_ = decimalSeparator;
  words_ = std::move(words);
  update();
}

HistogramChart HistogramView::Chart(double width, double height) const {
  return LayOutHistogram(histogram_, width, height, words_, pattern_,
                         separator_);
}

void HistogramView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The chart is laid out again at every paint, so a resize lays it out anew.
  PaintChart(painter, Chart(width(), height()));
}

}  // namespace mnx
