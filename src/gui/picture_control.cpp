/*
 * A widget that paints a caller-given picture over its whole area, draws an optional one-line
 * border on top of it, and emits clicked for a left press and release inside it.
 */
#include "picture_control.h"

#include <qdrawutil.h>

#include <QMouseEvent>
#include <QPainter>

namespace mnx {

PictureControl::PictureControl(Painter paint, QWidget* parent)
    : QWidget(parent), paint_(std::move(paint)) {}

void PictureControl::SetBorder(bool on) {
  if (border_ == on) return;
  border_ = on;
  update();
}

void PictureControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (paint_) {
    painter.save();
    paint_(painter, rect());
    painter.restore();
  }
  if (border_) {
    qDrawPlainRect(&painter, rect(), palette().color(QPalette::WindowText));
  }
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
  // A press of any other button disarms, so left down, right down, left up is no click.
  armed_ = event->button() == Qt::LeftButton;
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool click = armed_ && rect().contains(event->position().toPoint());
  armed_ = false;
  if (click) emit clicked();
}

}  // namespace mnx
