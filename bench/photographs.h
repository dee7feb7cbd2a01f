#pragma once

// Photograph-like JPEGs of 24 and 108 megapixels, made once and kept in the
// user's cache folder between runs.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QString>
#include <cmath>

// Smooth light falloff, a few soft shapes and sensor noise: a JPEG of this
// costs what a real photograph costs, unlike a mostly white page.
inline QImage Photograph(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QRandomGenerator noise(20240611);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const double v = double(y) / height;
    for (int x = 0; x < width; ++x) {
      const double u = double(x) / width;
      const double shade =
          0.5 + 0.25 * std::sin(9 * u + 4 * v) * std::cos(7 * v - 3 * u);
      const quint32 n = noise.generate();
      const auto channel = [shade](double tint, quint32 jitter) {
        const int value = int(255 * shade * tint) + int(jitter & 31) - 16;
        return qBound(0, value, 255);
      };
      line[x] = qRgb(channel(1.1 - 0.4 * u, n), channel(0.9 + 0.2 * v, n >> 8),
                     channel(0.7 + 0.5 * u * v, n >> 16));
    }
  }
  return image;
}

inline QString PhotographFile(int width, int height) {
  QString folder =
      QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  folder += "/mensurix-bench";
  QDir().mkpath(folder);
  const QString path =
      QString("%1/photo-%2x%3.jpg").arg(folder).arg(width).arg(height);
  if (!QFileInfo::exists(path)) {
    const QString part = path + ".part";
    Photograph(width, height).save(part, "JPG", 90);
    QFile::rename(part, path);
  }
  return path;
}
