#pragma once

// Tells which drawing a picture control shows by the pixels it paints.

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "drawings.h"

// What the control paints itself, without the background behind it, at the
// given device pixel ratio.
inline QImage PaintedBy(QWidget& control, qreal ratio = 1) {
  QImage image(control.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  control.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

// The drawing alone, painted into an image of the given size.
inline QImage DrawnAs(mnx::Drawing drawing, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    mnx::PaintDrawing(painter, drawing, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  return image;
}
