#pragma once

#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QWidget>
#include <vector>

#include "twips.h"
#include "view/marks.h"

namespace mnx {

// Draws the taken points over the picture as small crosses and the measured
// pairs as lines. Lies over the whole picture view and lets every mouse
// event through to it. The drawing is made once per change of the marks,
// so repaints while a bar is dragged across cost only a copy.
class MarksOverlay : public QWidget {
  Q_OBJECT
 public:
  explicit MarksOverlay(QWidget* parent);

  // The marks in twips from the picture's top-left corner.
  void SetMarks(const Marks& marks, const Twips& twips);

  // Marks drawn larger, in a colour of their own, over the others.
  void SetHighlight(const Marks& marks, const Twips& twips);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The marks in pixels.
  struct Drawn {
    std::vector<QPoint> points;
    std::vector<QLineF> pairs;
  };
  static Drawn ToPixels(const Marks& marks, const Twips& twips);
  void Render();

  Drawn marks_;
  Drawn highlight_;
  QImage drawing_;
  bool stale_ = true;
};

}  // namespace mnx
