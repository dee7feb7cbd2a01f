/*
 * A widget that fills itself with one colour and reports mouse presses, moves and releases as
 * signals, leaving what they mean to its owner.
 */
#include "bar_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace mnx {

BarWidget::BarWidget(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  // Moves are reported even when no button is held.
  setMouseTracking(true);
  // paintEvent covers the whole rectangle, so nothing behind it needs drawing.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BarWidget::SetColour(const QColor& colour) {
  if (colour == colour_) return;
  colour_ = colour;
  update();
}

void BarWidget::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), colour_);
}

void BarWidget::mousePressEvent(QMouseEvent* event) {
  emit pressed(event->button(), event->position());
}

void BarWidget::mouseMoveEvent(QMouseEvent* event) {
  emit moved(event->position());
}

void BarWidget::mouseReleaseEvent(QMouseEvent*) { emit released(); }

}  // namespace mnx
