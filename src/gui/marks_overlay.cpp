#include "marks_overlay.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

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

void MarksOverlay::SetMarks(const Marks& marks, const ViewTransform& view) {
  const auto pixel = [&view](MarkPoint p) {
    const PixelPoint d = view.DevicePixelAt({p.x, p.y});
    return QPoint(d.x, d.y);
  };
  points_.clear();
  points_.reserve(marks.points.size());
  for (const MarkPoint& p : marks.points) points_.push_back(pixel(p));
  pairs_.clear();
  pairs_.reserve(marks.pairs.size());
  for (const MarkLine& line : marks.pairs) {
    pairs_.emplace_back(pixel(line.from), pixel(line.to));
  }
  deviceRatio_ = view.screen.deviceRatio;
  stale_ = true;
  update();
}

void MarksOverlay::resizeEvent(QResizeEvent* event) {
  stale_ = true;
  QWidget::resizeEvent(event);
}

void MarksOverlay::paintEvent(QPaintEvent*) {
  if (stale_) Render();
  if (drawing_.isNull()) return;
  QPainter(this).drawImage(QPoint(0, 0), drawing_);
}

// Each cross and line once, first as a light halo and then in the mark
// colour, so they show on dark and light pictures alike. On a scaled screen
// they keep their size, in odd widths so a cross stays centred on its
// pixel. Without marks there is no drawing to hold.
void MarksOverlay::Render() {
  stale_ = false;
  if (points_.empty() && pairs_.empty()) {
    drawing_ = QImage();
    return;
  }
  const int scale = std::max(1, qRound(deviceRatio_));
  const int arm = kArm * scale;
  const int mark = 2 * scale - 1;
  const int halo = mark + 2 * scale;
  drawing_ = QImage((QSizeF(size()) * deviceRatio_).toSize(),
                    QImage::Format_ARGB32_Premultiplied);
  drawing_.fill(Qt::transparent);
  std::vector<QLine> arms;
  arms.reserve(points_.size() * 2);
  for (const QPoint& p : points_) {
    arms.emplace_back(p.x() - arm, p.y(), p.x() + arm, p.y());
    arms.emplace_back(p.x(), p.y() - arm, p.x(), p.y() + arm);
  }
  {
    QPainter painter(&drawing_);
    for (const auto& [colour, width] :
         {std::pair{kHaloColour, halo}, std::pair{kMarkColour, mark}}) {
      painter.setPen(QPen(colour, width));
      painter.drawLines(pairs_.data(), static_cast<int>(pairs_.size()));
      painter.drawLines(arms.data(), static_cast<int>(arms.size()));
    }
  }
  // Drawn in device pixels; shown at the widget's size.
  drawing_.setDevicePixelRatio(deviceRatio_);
}

}  // namespace mnx
