#include "drawings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <array>

#include "palette_colour.h"

namespace mnx {

namespace {

const QColor kBarColour = PaletteColour(kBarRed);
const QColor kClickBlue(0, 90, 200);
const QColor kInk(40, 40, 40);
const QColor kKeySide(150, 150, 155);
const QColor kKeyFaceTop(250, 250, 250);
const QColor kKeyFaceBottom(212, 212, 218);

// Every length of a drawing is a fraction of its area's shorter side, so the
// shapes keep their proportions however the area is stretched.
qreal Unit(const QRectF& r) { return std::min(r.width(), r.height()); }

QPointF At(const QRectF& r, qreal fx, qreal fy) {
  return {r.left() + fx * r.width(), r.top() + fy * r.height()};
}

QPen Pen(const QColor& colour, qreal width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPolygonF Placed(const QTransform& place, std::initializer_list<QPointF> at) {
  QPolygonF polygon;
  for (const QPointF& p : at) polygon << place.map(p);
  return polygon;
}

// Darker sides all round and a lighter face shifted toward the top edge: a
// key seen slightly from above. Returns the mapping onto the face, so a
// glyph can sit on it.
QTransform PaintKeyCap(QPainter& p, const QPainterPath& shape, qreal u) {
  const QRectF b = shape.boundingRect();
  p.setPen(Pen(kKeySide.darker(150), u * 0.04));
  p.setBrush(kKeySide);
  p.drawPath(shape);
  const qreal inset = u * 0.12;
  QTransform face;
  face.translate(b.center().x(), b.center().y() - inset * 0.5);
  face.scale((b.width() - 2 * inset) / b.width(),
             (b.height() - 2.5 * inset) / b.height());
  face.translate(-b.center().x(), -b.center().y());
  QLinearGradient shade(b.topLeft(), b.bottomLeft());
  shade.setColorAt(0, kKeyFaceTop);
  shade.setColorAt(1, kKeyFaceBottom);
  p.setPen(Pen(kKeySide, u * 0.02));
  p.setBrush(shade);
  p.drawPath(face.map(shape));
  return face;
}

QRectF KeyRect(const QRectF& area) {
  const qreal margin = Unit(area) * 0.04;
  return area.adjusted(margin, margin, -margin, -margin);
}

QTransform PaintRectKey(QPainter& p, const QRectF& key, qreal u) {
  QPainterPath shape;
  shape.addRoundedRect(key, u * 0.12, u * 0.12);
  return PaintKeyCap(p, shape, u);
}

// degrees turns an arrow that points up clockwise.
void PaintArrowKey(QPainter& p, const QRectF& area, qreal degrees) {
  const qreal u = Unit(area);
  const QRectF key = KeyRect(area);
  const QPointF centre = PaintRectKey(p, key, u).map(key.center());
  QTransform place = QTransform::fromTranslate(centre.x(), centre.y());
  place.rotate(degrees);
  place.scale(u * 0.45, u * 0.45);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawPolygon(Placed(place, {{0, -0.5},
                               {0.36, -0.04},
                               {0.12, -0.04},
                               {0.12, 0.5},
                               {-0.12, 0.5},
                               {-0.12, -0.04},
                               {-0.36, -0.04}}));
}

void PaintSpaceKey(QPainter& p, const QRectF& area) {
  const qreal u = Unit(area);
  const QRectF key = KeyRect(area);
  const QRectF face = PaintRectKey(p, key, u).mapRect(key);
  const qreal half = face.width() * 0.22;
  const qreal rise = u * 0.16;
  const QPointF base = face.center() + QPointF(0, rise / 2);
  p.setPen(Pen(kInk, u * 0.08));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF{base + QPointF(-half, -rise),
                           base + QPointF(-half, 0), base + QPointF(half, 0),
                           base + QPointF(half, -rise)});
}

// The tall Enter key: full width above, narrower below.
void PaintEnterKey(QPainter& p, const QRectF& area) {
  const qreal u = Unit(area);
  const QRectF key = KeyRect(area);
  constexpr qreal kUpper = 0.45;
  constexpr qreal kNotch = 0.25;
  QPainterPath shape;
  shape.addPolygon(QPolygonF{At(key, 0, 0), At(key, 1, 0), At(key, 1, 1),
                             At(key, kNotch, 1), At(key, kNotch, kUpper),
                             At(key, 0, kUpper)});
  shape.closeSubpath();
  const QTransform face = PaintKeyCap(p, shape, u);
  // The return arrow sits in the wide upper part.
  const QRectF upper = face.mapRect(
      QRectF(key.topLeft(), QSizeF(key.width(), key.height() * kUpper)));
  const qreal a = Unit(upper) * 0.7;
  QTransform place =
      QTransform::fromTranslate(upper.center().x(), upper.center().y());
  place.scale(a, a);
  p.setPen(Pen(kInk, a * 0.14));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(Placed(place, {{0.45, -0.4}, {0.45, 0.2}, {-0.3, 0.2}}));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawPolygon(Placed(place, {{-0.55, 0.2}, {-0.22, -0.05}, {-0.22, 0.45}}));
}

// An L of two red bars from the top-left corner of a plot area down to the
// origin and across to the bottom-right corner, each corner ringed as
// clicked.
void PaintAchsenButton(QPainter& p, const QRectF& r) {
  const qreal u = Unit(r);
  const QPointF first = At(r, 0.28, 0.25);
  const QPointF second = At(r, 0.76, 0.75);
  const QPointF origin(first.x(), second.y());
  p.setPen(Pen(kBarColour, u * 0.1));
  p.drawPolyline(QPolygonF{first, origin, second});
  p.setPen(Pen(kClickBlue, u * 0.08));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(first, u * 0.16, u * 0.16);
  p.drawEllipse(second, u * 0.16, u * 0.16);
}

void PaintHelpButton(QPainter& p, const QRectF& r) {
  const qreal u = Unit(r);
  const QPointF c = r.center();
  p.setPen(Qt::NoPen);
  p.setBrush(kClickBlue);
  p.drawEllipse(c, u * 0.44, u * 0.44);
  const qreal k = u * 0.13;
  const QRectF bow(c.x() - k, c.y() - u * 0.27, 2 * k, 2 * k);
  QPainterPath hook;
  hook.arcMoveTo(bow, 160);
  hook.arcTo(bow, 160, -250);
  hook.lineTo(c.x(), c.y() + u * 0.09);
  p.setPen(Pen(Qt::white, u * 0.1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(hook);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(c.x(), c.y() + u * 0.24), u * 0.065, u * 0.065);
}

// A sample turned up from the level stage, its tilt angle marked, under the
// beam coming from above.
void PaintSemButton(QPainter& p, const QRectF& r) {
  const qreal u = Unit(r);
  constexpr qreal kTilt = 30;
  const QPointF pivot = At(r, 0.15, 0.8);
  const qreal length = r.width() * 0.72;
  const qreal thick = u * 0.14;
  p.setPen(Pen(kInk, u * 0.05));
  p.drawLine(pivot, pivot + QPointF(length, 0));
  const qreal radius = length * 0.55;
  p.setPen(Pen(kBarColour, u * 0.07));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(pivot - QPointF(radius, radius), QSizeF(2, 2) * radius), 0,
            int(kTilt * 16));
  QTransform tilt = QTransform::fromTranslate(pivot.x(), pivot.y());
  tilt.rotate(-kTilt);
  p.setPen(Pen(kInk, u * 0.04));
  p.setBrush(QColor(165, 165, 165));
  p.drawPolygon(tilt.map(QPolygonF(QRectF(0, -thick, length, thick))));
  const QPointF hit = tilt.map(QPointF(length * 0.6, -thick));
  const qreal head = u * 0.2;
  p.setPen(Pen(kClickBlue, u * 0.07));
  p.drawLine(QPointF(hit.x(), r.top() + u * 0.06), hit - QPointF(0, head));
  p.setPen(Qt::NoPen);
  p.setBrush(kClickBlue);
  p.drawPolygon(QPolygonF{hit, hit - QPointF(head * 0.6, head),
                          hit - QPointF(-head * 0.6, head)});
}

// A chart on a sheet: grid, a curve, and axes with ticks along the plot
// area's left and bottom edges. Returns the plot area.
QRectF PaintChart(QPainter& p, const QRectF& r) {
  const qreal u = Unit(r);
  // The top stays free for the caption above the picture.
  const QRectF sheet(At(r, 0.03, 0.1), At(r, 0.97, 0.98));
  p.setPen(Pen(QColor(170, 170, 170), u * 0.01));
  p.setBrush(Qt::white);
  p.drawRect(sheet);
  const QRectF plot(At(sheet, 0.2, 0.08), At(sheet, 0.86, 0.78));
  p.setPen(QPen(QColor(215, 215, 215), u * 0.008));
  for (qreal f : {0.25, 0.5, 0.75}) {
    p.drawLine(At(plot, f, 0), At(plot, f, 1));
    p.drawLine(At(plot, 0, f), At(plot, 1, f));
  }
  QPolygonF curve;
  for (QPointF f : {QPointF(0, 0.88), QPointF(0.2, 0.72), QPointF(0.4, 0.5),
                    QPointF(0.6, 0.42), QPointF(0.8, 0.24), QPointF(1, 0.12)}) {
    curve << At(plot, f.x(), f.y());
  }
  p.setPen(Pen(QColor(30, 120, 60), u * 0.02));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(curve);
  p.setPen(Pen(kInk, u * 0.014));
  p.drawPolyline(
      QPolygonF{plot.topLeft(), plot.bottomLeft(), plot.bottomRight()});
  const qreal tick = u * 0.03;
  for (qreal f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    p.drawLine(At(plot, f, 1), At(plot, f, 1) + QPointF(0, tick));
    p.drawLine(At(plot, 0, f), At(plot, 0, f) - QPointF(tick, 0));
  }
  return plot;
}

// A clicked corner: a red ring round it, short strokes for the click, and
// the mouse pointer's tip on it.
void PaintClick(QPainter& p, QPointF at, qreal u) {
  p.setPen(Pen(kBarColour, u * 0.022));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(at, u * 0.07, u * 0.07);
  for (QPointF dir : {QPointF(-1, 0), QPointF(-0.71, -0.71), QPointF(0, -1)}) {
    p.drawLine(at + dir * u * 0.1, at + dir * u * 0.16);
  }
  QTransform place = QTransform::fromTranslate(at.x(), at.y());
  place.scale(u * 0.17 / 19, u * 0.17 / 19);
  p.setPen(Pen(Qt::black, u * 0.012));
  p.setBrush(Qt::white);
  p.drawPolygon(Placed(place, {{0, 0},
                               {0, 16},
                               {4, 12.5},
                               {7, 19},
                               {9.5, 18},
                               {6.5, 11.5},
                               {11.5, 11.5}}));
}

void PaintFirstClick(QPainter& p, const QRectF& r) {
  PaintClick(p, PaintChart(p, r).topLeft(), Unit(r));
}

// The first corner stays marked as done while the second is clicked.
void PaintSecondClick(QPainter& p, const QRectF& r) {
  const qreal u = Unit(r);
  const QRectF plot = PaintChart(p, r);
  p.setPen(Qt::NoPen);
  p.setBrush(kBarColour);
  p.drawEllipse(plot.topLeft(), u * 0.03, u * 0.03);
  PaintClick(p, plot.bottomRight(), u);
}

// The program's own picture: a chart calibrated as the user does it, the
// long bars on the axes and the markers at the far ends.
void PaintAboutPicture(QPainter& p, const QRectF& r) {
  const qreal u = Unit(r);
  const QRectF plot = PaintChart(p, r);
  const qreal thick = u * 0.035;
  const qreal tick = u * 0.09;
  p.setPen(Qt::NoPen);
  p.setBrush(kBarColour);
  p.drawRect(
      QRectF(plot.left(), plot.bottom() - thick / 2, plot.width(), thick));
  p.drawRect(QRectF(plot.left() - thick / 2, plot.top(), thick, plot.height()));
  p.drawRect(
      QRectF(plot.right() - thick / 2, plot.bottom() - tick / 2, thick, tick));
  p.drawRect(
      QRectF(plot.left() - tick / 2, plot.top() - thick / 2, tick, thick));
}

}  // namespace

void PaintDrawing(QPainter& painter, Drawing which, const QRectF& area) {
  if (!(area.width() > 0 && area.height() > 0)) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  switch (which) {
    case Drawing::AchsenButton:
      PaintAchsenButton(painter, area);
      break;
    case Drawing::HelpButton:
      PaintHelpButton(painter, area);
      break;
    case Drawing::SemButton:
      PaintSemButton(painter, area);
      break;
    case Drawing::KeyUp:
      PaintArrowKey(painter, area, 0);
      break;
    case Drawing::KeyRight:
      PaintArrowKey(painter, area, 90);
      break;
    case Drawing::KeyDown:
      PaintArrowKey(painter, area, 180);
      break;
    case Drawing::KeyLeft:
      PaintArrowKey(painter, area, 270);
      break;
    case Drawing::KeySpace:
      PaintSpaceKey(painter, area);
      break;
    case Drawing::KeyEnter:
      PaintEnterKey(painter, area);
      break;
    case Drawing::FirstClick:
      PaintFirstClick(painter, area);
      break;
    case Drawing::SecondClick:
      PaintSecondClick(painter, area);
      break;
    case Drawing::AboutPicture:
      PaintAboutPicture(painter, area);
      break;
  }
  painter.restore();
}

PictureControl::Painter DrawingPainter(Drawing which) {
  return [which](QPainter& painter, const QRect& area) {
    PaintDrawing(painter, which, QRectF(area));
  };
}

}  // namespace mnx
