#pragma once

#include <QColor>
#include <QWidget>

#include "palette_colour.h"

namespace mnx {

// One calibration bar: a filled rectangle that reports its mouse events in
// pixels relative to its own top-left corner, a press with its button. The
// toolkit's implicit grab keeps delivering moves and the release after a press,
// also off the bar.
class BarWidget : public QWidget {
  Q_OBJECT
 public:
  explicit BarWidget(const QString& name, QWidget* parent);
  void SetColour(const QColor& colour);

 signals:
  void pressed(Qt::MouseButton button, QPointF pos);
  void moved(QPointF pos);
  void released();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QColor colour_ = PaletteColour(kBarRed);
};

}  // namespace mnx
