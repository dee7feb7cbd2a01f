#pragma once

#include <QImage>
#include <QLine>
#include <QPoint>
#include <QWidget>
#include <vector>

#include "view/marks.h"
#include "view/view_transform.h"

namespace mnx {

// Draws the taken points over the picture as small crosses and the measured
// pairs as lines, and a highlighted point or pair larger in a colour of its
// own over them. Lies over the whole picture view and lets every mouse
// event through to it. The drawing is made once per change of the marks,
// so repaints while a bar is dragged across cost only a copy. It is made at
// the screen's device pixels, so each cross is centred on the device pixel
// its point was taken on.
class MarksOverlay : public QWidget {
  Q_OBJECT
 public:
  explicit MarksOverlay(QWidget* parent);

  // The marks in twips from the picture's top-left corner, drawn where
  // `view` puts them on the screen, and the highlighted ones.
  void SetMarks(const Marks& marks, const Marks& highlight,
                const ViewTransform& view);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Marks in device pixels of the overlay.
  struct Drawn {
    std::vector<QPoint> points;
    std::vector<QLine> pairs;
    bool empty() const { return points.empty() && pairs.empty(); }
  };
  static Drawn ToDevicePixels(const Marks& marks, const ViewTransform& view);
  void Render();

  Drawn marks_;
  Drawn highlight_;
  double deviceRatio_ = 1;
  QImage drawing_;
  bool stale_ = true;
};

}  // namespace mnx
