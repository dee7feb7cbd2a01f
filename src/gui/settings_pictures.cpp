#include "settings_pictures.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "palette_colour.h"

namespace mnx {

namespace {

QColor BarColour() { return PaletteColour(kBarRed); }

// Pointer pictures are drawn on a grid of whole pixels: one grid unit is one
// pixel at 96 DPI and a whole number of pixels on denser screens. The pen is
// one unit wide and its centre line lies half a unit inside, so every
// straight edge covers whole device pixels at any integer pixel ratio.
// The caller saves and restores the painter around it.
void SetUpGrid(QPainter& painter, const QRect& area, int gridWidth,
               int gridHeight) {
  const int unit =
      std::max(1, std::min(area.width(), area.height()) / (gridHeight + 6));
  const int left = area.left() + (area.width() - gridWidth * unit) / 2;
  const int top = area.top() + (area.height() - gridHeight * unit) / 2;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(left + unit * 0.5, top + unit * 0.5);
  painter.scale(unit, unit);
  painter.setPen(
      QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

void DrawPointer(QPainter& painter, const QRect& area, const QPolygonF& shape,
                 const QColor& fill) {
  const QRectF bounds = shape.boundingRect();
  painter.save();
  SetUpGrid(painter, area, int(bounds.width()) + 1, int(bounds.height()) + 1);
  painter.setBrush(fill);
  painter.drawPolygon(shape);
  painter.restore();
}

void DrawArrow(QPainter& painter, const QRect& area) {
  const QPolygonF shape{{0, 0},  {0, 16}, {4, 12}, {7, 18},
                        {9, 17}, {6, 11}, {11, 11}};
  DrawPointer(painter, area, shape, Qt::white);
}

void DrawCrosshair(QPainter& painter, const QRect& area) {
  painter.save();
  SetUpGrid(painter, area, 17, 17);
  painter.drawLine(QPointF(0, 8), QPointF(16, 8));
  painter.drawLine(QPointF(8, 0), QPointF(8, 16));
  painter.restore();
}

void DrawUpArrow(QPainter& painter, const QRect& area) {
  const QPolygonF shape{{5, 0},  {10, 5}, {6, 5}, {6, 18},
                        {4, 18}, {4, 5},  {0, 5}};
  DrawPointer(painter, area, shape, Qt::black);
}

// One axis takes the length of the other: the giving axis is drawn at full
// length, the taking one short with its new part pale, and a dashed quarter
// circle carries the length over from the giver's end to the taker's.
void DrawEqualScale(QPainter& painter, const QRect& area, bool xTakesY) {
  const int side = std::min(area.width(), area.height());
  const int margin = side * 18 / 100;
  const int length = side - 2 * margin;
  const int shortLength = length / 2;
  const int thickness = std::max(3, side / 40);
  const QPoint origin(area.left() + margin, area.top() + side - margin);
  const QColor bar = BarColour();
  QColor pale = bar;
  pale.setAlpha(80);

  const int xLength = xTakesY ? shortLength : length;
  const int yLength = xTakesY ? length : shortLength;
  const int half = thickness / 2;
  painter.save();
  painter.fillRect(origin.x(), origin.y() - half, length, thickness, pale);
  painter.fillRect(origin.x() - half, origin.y() - length, thickness, length,
                   pale);
  painter.fillRect(origin.x(), origin.y() - half, xLength, thickness, bar);
  painter.fillRect(origin.x() - half, origin.y() - yLength, thickness, yLength,
                   bar);
  // The end markers stand where the axes end after the click.
  painter.fillRect(origin.x() + length - half, origin.y() - 2 * thickness,
                   thickness, 4 * thickness, bar);
  painter.fillRect(origin.x() - 2 * thickness, origin.y() - length - half,
                   4 * thickness, thickness, bar);

  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink = Qt::black;
  painter.setPen(QPen(ink, 1, Qt::DashLine));
  const double radius = length;
  const QRectF circle(origin.x() - radius, origin.y() - radius, 2 * radius,
                      2 * radius);
  constexpr int kStartDegrees = 8;
  constexpr int kSpanDegrees = 74;
  painter.drawArc(circle, kStartDegrees * 16, kSpanDegrees * 16);

  // The arrow head at the taker's end of the arc, along the arc.
  const double degrees = xTakesY ? kStartDegrees : kStartDegrees + kSpanDegrees;
  const double angle = degrees * std::numbers::pi / 180;
  const QPointF end(origin.x() + radius * std::cos(angle),
                    origin.y() - radius * std::sin(angle));
  const double sign = xTakesY ? 1 : -1;
  const QPointF along(sign * std::sin(angle), sign * std::cos(angle));
  const QPointF across(-along.y(), along.x());
  const double head = std::max(5.0, length / 12.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  painter.drawPolygon(QPolygonF{end + along * head, end + across * (head * 0.6),
                                end - across * (head * 0.6)});

  QFont font = painter.font();
  font.setPixelSize(std::max(9, margin / 2));
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(QRect(origin.x() + length - margin / 2, origin.y() + half,
                         margin, margin),
                   Qt::AlignCenter, "x");
  painter.drawText(QRect(origin.x() - margin, origin.y() - length - margin / 2,
                         margin - thickness, margin),
                   Qt::AlignCenter, "y");
  painter.restore();
}

}  // namespace

void PaintSettingsPicture(QPainter& painter, const QRect& area,
                          SettingsPicture picture) {
  switch (picture) {
    case SettingsPicture::Arrow:
      DrawArrow(painter, area);
      break;
    case SettingsPicture::Crosshair:
      DrawCrosshair(painter, area);
      break;
    case SettingsPicture::UpArrow:
      DrawUpArrow(painter, area);
      break;
    case SettingsPicture::XGleichY:
      DrawEqualScale(painter, area, true);
      break;
    case SettingsPicture::YGleichX:
      DrawEqualScale(painter, area, false);
      break;
  }
}

}  // namespace mnx
