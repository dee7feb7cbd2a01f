#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Sends the widget one pointer move to (x, row), as the window system would
// deliver it, and steps x along the row, back to 0 after `last`.
inline void MovePointerAlongRow(QWidget* widget, int row, int last, int& x) {
  const QPointF local(x, row);
  QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
  x = x >= last ? 0 : x + 1;
}
