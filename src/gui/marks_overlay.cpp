#include "marks_overlay.h"

#include <QPaintEvent>
#include <QPainter>

namespace mnx {

namespace {

constexpr int kArm = 4;  // the cross reaches this far from its point
const QColor kMarkColour(255, 0, 255);
const QColor kHaloColour(255, 255, 255, 200);

}  // namespace

MarksOverlay::MarksOverlay(QWidget* parent) : QWidget(parent) {
  setObjectName("marks");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void MarksOverlay::SetMarks(const Marks& marks, const Twips& twips) {
  points_.clear();
  points_.reserve(marks.points.size());
  for (const MarkPoint& p : marks.points) {
    points_.emplace_back(twips.ToPixels(p.x), twips.ToPixels(p.y));
  }
  auto pixels = [&twips](MarkPoint p) {
    return QPointF(p.x / twips.perPixel(), p.y / twips.perPixel());
  };
  pairs_.clear();
  pairs_.reserve(marks.pairs.size());
  for (const MarkLine& line : marks.pairs) {
    pairs_.emplace_back(pixels(line.from), pixels(line.to));
  }
  stale_ = true;
  update();
}

void MarksOverlay::resizeEvent(QResizeEvent* event) {
  stale_ = true;
  QWidget::resizeEvent(event);
}

void MarksOverlay::paintEvent(QPaintEvent* event) {
  if (stale_) Render();
  if (drawing_.isNull()) return;
  QPainter(this).drawImage(event->rect(), drawing_, event->rect());
}

// Each cross and line once, first as a light halo and then in the mark
// colour, so they show on dark and light pictures alike. Without marks
// there is no drawing to hold.
void MarksOverlay::Render() {
  stale_ = false;
  if (points_.empty() && pairs_.empty()) {
    drawing_ = QImage();
    return;
  }
  drawing_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  drawing_.fill(Qt::transparent);
  std::vector<QLine> arms;
  arms.reserve(points_.size() * 2);
  for (const QPoint& p : points_) {
    arms.emplace_back(p.x() - kArm, p.y(), p.x() + kArm, p.y());
    arms.emplace_back(p.x(), p.y() - kArm, p.x(), p.y() + kArm);
  }
  QPainter painter(&drawing_);
  for (const auto& [colour, width] :
       {std::pair{kHaloColour, 3}, std::pair{kMarkColour, 1}}) {
    painter.setPen(QPen(colour, width));
    painter.drawLines(pairs_.data(), static_cast<int>(pairs_.size()));
    painter.drawLines(arms.data(), static_cast<int>(arms.size()));
  }
}

}  // namespace mnx
