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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Render();

  std::vector<QPoint> points_;
  std::vector<QLineF> pairs_;
  QImage drawing_;
  bool stale_ = true;
};

}  // namespace mnx
