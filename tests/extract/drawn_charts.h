#pragma once

// Charts drawn by Qt, as a user's pictures are, with the true centre line
// of what was drawn, to measure extraction against.

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "extract/pixels.h"

namespace drawn {

using Curve = std::vector<QPointF>;

inline QImage Blank(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

inline mnx::PixelView ViewOf(const QImage& image) {
  return {reinterpret_cast<const std::uint32_t*>(image.constBits()),
          image.width(), image.height(), image.bytesPerLine() / 4};
}

// A function as the polyline through its values at every pixel of x.
inline Curve Sampled(const std::function<double(double)>& f, double from,
                     double to) {
  Curve curve;
  for (double x = from; x <= to; ++x) curve.emplace_back(x, f(x));
  return curve;
}

struct Stroke {
  QColor colour = Qt::red;
  double width = 1;
  bool antialias = true;
  Qt::PenStyle style = Qt::SolidLine;
};

inline void Draw(QImage& image, const Curve& curve, const Stroke& stroke) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, stroke.antialias);
  QPen pen(stroke.colour, stroke.width, stroke.style, Qt::FlatCap,
           Qt::RoundJoin);
  painter.setPen(pen);
  painter.drawPolyline(curve.data(), int(curve.size()));
}

inline double DistanceTo(const Curve& curve, mnx::CurvePoint p) {
  double best = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
    const QPointF a = curve[i], d = curve[i + 1] - a;
    const double t =
        std::clamp(((p.x - a.x()) * d.x() + (p.y - a.y()) * d.y()) /
                       QPointF::dotProduct(d, d),
                   0.0, 1.0);
    best = std::min(
        best, std::hypot(a.x() + t * d.x() - p.x, a.y() + t * d.y() - p.y));
  }
  return best;
}

struct Accuracy {
  double rms = 0;
  double worst = 0;
};

inline Accuracy AccuracyOf(const std::vector<mnx::CurvePoint>& points,
                           const Curve& truth) {
  Accuracy accuracy;
  for (const mnx::CurvePoint p : points) {
    const double d = DistanceTo(truth, p);
    accuracy.rms += d * d;
    accuracy.worst = std::max(accuracy.worst, d);
  }
  accuracy.rms =
      std::sqrt(accuracy.rms / std::max<std::size_t>(points.size(), 1));
  return accuracy;
}

// The picture with sensor noise, through a JPEG encoder and back.
inline QImage NoisyJpeg(const QImage& image, int quality, int noise) {
  QImage noisy = image.convertToFormat(QImage::Format_RGB32);
  QRandomGenerator random(7);
  for (int y = 0; y < noisy.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(noisy.scanLine(y));
    for (int x = 0; x < noisy.width(); ++x) {
      const auto jitter = [&](int v) {
        return std::clamp(v + random.bounded(-noise, noise + 1), 0, 255);
      };
      line[x] = qRgb(jitter(qRed(line[x])), jitter(qGreen(line[x])),
                     jitter(qBlue(line[x])));
    }
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  noisy.save(&buffer, "JPG", quality);
  return QImage::fromData(buffer.data(), "JPG")
      .convertToFormat(QImage::Format_RGB32);
}

enum class Shape { kCircle, kSquare, kTriangle };

// A marker of `size` pixels across centred on `centre` (a triangle on its
// centroid, which lies where its outline's centre lies too).
inline void DrawMarker(QImage& image, Shape shape, bool filled, double size,
                       QPointF centre, QColor colour) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(filled ? QPen(Qt::NoPen) : QPen(colour, 1));
  painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
  const double r = size / 2;
  switch (shape) {
    case Shape::kCircle:
      painter.drawEllipse(centre, r, r);
      break;
    case Shape::kSquare:
      painter.drawRect(QRectF(centre.x() - r, centre.y() - r, size, size));
      break;
    case Shape::kTriangle: {
      // Side `size`: the centroid lies a third of the height above the base.
      const double h = size * std::sqrt(3.0) / 2;
      const QPointF points[] = {centre + QPointF(0, -2 * h / 3),
                                centre + QPointF(r, h / 3),
                                centre + QPointF(-r, h / 3)};
      painter.drawPolygon(points, 3);
      break;
    }
  }
}

// Where the ink of that marker centres, drawn alone: Qt draws the slanted
// sides of an open triangle a little lighter than its base, so its ink lies
// up to a fiftieth of its size below its corners' centroid.
inline QPointF InkCentre(Shape shape, bool filled, double size,
                         QPointF centre) {
  const int side = int(size) + 8;
  const QPointF offset(std::floor(centre.x()) - side / 2,
                       std::floor(centre.y()) - side / 2);
  QImage alone = Blank(side, side);
  DrawMarker(alone, shape, filled, size, centre - offset, Qt::black);
  double sum = 0, mx = 0, my = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const double ink = 1 - qGray(alone.pixel(x, y)) / 255.0;
      sum += ink;
      mx += ink * (x + 0.5);
      my += ink * (y + 0.5);
    }
  }
  return offset + QPointF(mx / sum, my / sum);
}

// A light grey grid every `spacing` pixels.
inline void DrawGrid(QImage& image, int spacing) {
  QPainter painter(&image);
  painter.setPen(QPen(QColor(200, 200, 200), 1));
  for (int x = spacing; x < image.width(); x += spacing) {
    painter.drawLine(x, 0, x, image.height());
  }
  for (int y = spacing; y < image.height(); y += spacing) {
    painter.drawLine(0, y, image.width(), y);
  }
}

}  // namespace drawn
