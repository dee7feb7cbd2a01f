#pragma once

#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QWidget>
#include <vector>

#include "view/marks.h"
#include "view/view_transform.h"

namespace mnx {

// Draws the taken points over the picture as small crosses and the measured
// pairs as lines. Lies over the whole picture view and lets every mouse
// event through to it. The drawing is made once per change of the marks,
// so repaints while a bar is dragged across cost only a copy. It is made at
// the screen's device pixels, so each cross is centred on the device pixel
// its point was taken on.
class MarksOverlay : public QWidget {
  Q_OBJECT
 public:
  explicit MarksOverlay(QWidget* parent);

  // The marks in twips from the picture's top-left corner, drawn where
  // `view` puts them on the screen.
  void SetMarks(const Marks& marks, const ViewTransform& view);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Render();

  // In device pixels of the overlay.
  std::vector<QPoint> points_;
  std::vector<QLine> pairs_;
  double deviceRatio_ = 1;
  QImage drawing_;
  bool stale_ = true;
};

}  // namespace mnx
