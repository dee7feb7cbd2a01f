#include "marks_overlay.h"

#include <QPaintEvent>
#include <QPainter>

namespace mnx {

namespace {

constexpr int kArm = 4;  // the cross reaches this far from its point
constexpr int kHighlightArm = 8;
const QColor kMarkColour(255, 0, 255);
const QColor kHighlightColour(0, 255, 255);
const QColor kHaloColour(255, 255, 255, 200);

// Each cross and line once, first as a light halo and then in its colour,
// so they show on dark and light pictures alike.
void Draw(QPainter& painter, const std::vector<QPoint>& points,
          const std::vector<QLineF>& pairs, int arm, const QColor& colour,
          int width) {
  std::vector<QLine> arms;
  arms.reserve(points.size() * 2);
  for (const QPoint& p : points) {
    arms.emplace_back(p.x() - arm, p.y(), p.x() + arm, p.y());
    arms.emplace_back(p.x(), p.y() - arm, p.x(), p.y() + arm);
  }
  for (const auto& [pen, penWidth] :
       {std::pair{kHaloColour, width + 2}, std::pair{colour, width}}) {
    painter.setPen(QPen(pen, penWidth));
    painter.drawLines(pairs.data(), static_cast<int>(pairs.size()));
    painter.drawLines(arms.data(), static_cast<int>(arms.size()));
  }
}

}  // namespace

MarksOverlay::MarksOverlay(QWidget* parent) : QWidget(parent) {
  setObjectName("marks");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

MarksOverlay::Drawn MarksOverlay::ToPixels(const Marks& marks,
                                           const Twips& twips) {
  Drawn drawn;
  drawn.points.reserve(marks.points.size());
  for (const MarkPoint& p : marks.points) {
    drawn.points.emplace_back(twips.ToPixels(p.x), twips.ToPixels(p.y));
  }
  auto pixels = [&twips](MarkPoint p) {
    return QPointF(p.x / twips.perPixel(), p.y / twips.perPixel());
  };
  drawn.pairs.reserve(marks.pairs.size());
  for (const MarkLine& line : marks.pairs) {
    drawn.pairs.emplace_back(pixels(line.from), pixels(line.to));
  }
  return drawn;
}

void MarksOverlay::SetMarks(const Marks& marks, const Twips& twips) {
  marks_ = ToPixels(marks, twips);
  stale_ = true;
  update();
}

void MarksOverlay::SetHighlight(const Marks& marks, const Twips& twips) {
  highlight_ = ToPixels(marks, twips);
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

// Without marks there is no drawing to hold.
void MarksOverlay::Render() {
  stale_ = false;
  if (marks_.points.empty() && marks_.pairs.empty() &&
      highlight_.points.empty() && highlight_.pairs.empty()) {
    drawing_ = QImage();
    return;
  }
  drawing_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  drawing_.fill(Qt::transparent);
  QPainter painter(&drawing_);
  Draw(painter, marks_.points, marks_.pairs, kArm, kMarkColour, 1);
  Draw(painter, highlight_.points, highlight_.pairs, kHighlightArm,
       kHighlightColour, 2);
}

}  // namespace mnx
