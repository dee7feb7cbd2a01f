#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "view/view_transform.h"

namespace mnx {

class PictureView;

// A square that shows the picture around the pointer enlarged, with a
// crosshair on the picture pixel under it and the coordinate text a click
// would append below. It never takes a mouse event, so the picture under it
// keeps working. It keeps only a small cut of the picture, so a mouse move
// neither decodes nor copies the whole picture.
class Magnifier : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSide = 160;  // the enlarged square, in pixels

  explicit Magnifier(QWidget* parent);

  // 2, 4 or 8; anything else becomes 4.
  void SetMagnification(int factor);
  int magnification() const { return magnification_; }

  // Shows the picture around `pixel` (fractional picture pixels) and the
  // coordinate text "x TAB y" below it.
  void Show(const QImage& picture, QPointF pixel, const QString& coordinates);

  // Follows the pointer at `pos` over `view` (pixels of the view): goes
  // beside it inside the parent widget and shows the view's picture around
  // `pixel`, the place under the pointer on the picture's own pixels; zoomed
  // or straightened, what the view draws around the pointer.
  void Follow(const PictureView& view, QPointF pos, PicturePoint pixel,
              const QString& coordinates);

  const QString& text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawCrosshair(QPainter& painter) const;
  int TextHeight() const;

  int magnification_;
  QImage cut_;    // the picture around the pixel, enough for 2x
  QPoint cutAt_;  // where the cut lies in a square of kSide / 2 pixels
  QString text_;
};

}  // namespace mnx
