#pragma once

#include <QRectF>

#include "picture_control.h"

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

// The drawing as the painter of a PictureControl.
PictureControl::Painter DrawingPainter(Drawing which);

}  // namespace mnx
