#pragma once

#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QWidget>

class QPainter;

namespace mnx {

// The pictures the program draws itself: vector shapes that follow the
// rectangle they are given, so they stay sharp at any size and pixel ratio.
enum class Drawing {
  AchsenButton,  // two axes with the two click marks at their corners
  HelpButton,    // a question mark
  SemButton,     // a tilted sample with its tilt angle under the beam
  KeyUp,
  KeyLeft,
  KeyDown,
  KeyRight,
  KeySpace,
  KeyEnter,
  FirstClick,    // a chart with its plot area's top-left corner clicked
  SecondClick,   // the same chart, now with the bottom-right corner clicked
  AboutPicture,  // a chart with the four calibration bars laid on its axes
};

// Paints the drawing stretched to the area; an empty area paints nothing.
void PaintDrawing(QPainter& painter, Drawing which, const QRectF& area);

// The drawing as a pixmap of logicalSize device-independent pixels, drawn at
// the given device pixel ratio (for the picture buttons' icons). Sizes or
// ratios that give no sensible pixmap return a null pixmap.
QPixmap RenderDrawing(Drawing which, QSize logicalSize, qreal devicePixelRatio);

// A picture control: paints its drawing scaled to its own size on every
// paint, so it follows the control's size and the screen's pixel ratio.
class DrawingWidget : public QWidget {
  Q_OBJECT
 public:
  DrawingWidget(Drawing drawing, QWidget* parent);
  Drawing drawing() const { return drawing_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Drawing drawing_;
};

}  // namespace mnx
