#include "marks_overlay.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace mnx {

namespace {

constexpr int kArm = 4;  // the cross reaches this far from its point
constexpr int kHighlightArm = 8;
const QColor kMarkColour(255, 0, 255);
const QColor kHighlightColour(0, 255, 255);
const QColor kHaloColour(255, 255, 255, 200);

// Each cross and line once, first as a light halo and then in its colour,
// so they show on dark and light pictures alike.
template <class Drawn>
void Draw(QPainter& painter, const Drawn& drawn, int arm, const QColor& colour,
          int width, int haloWidth) {
  std::vector<QLine> arms;
  arms.reserve(drawn.points.size() * 2);
  for (const QPoint& p : drawn.points) {
    arms.emplace_back(p.x() - arm, p.y(), p.x() + arm, p.y());
    arms.emplace_back(p.x(), p.y() - arm, p.x(), p.y() + arm);
  }
  for (const auto& [pen, penWidth] :
       {std::pair{kHaloColour, haloWidth}, std::pair{colour, width}}) {
    painter.setPen(QPen(pen, penWidth));
    painter.drawLines(drawn.pairs.data(), static_cast<int>(drawn.pairs.size()));
    painter.drawLines(arms.data(), static_cast<int>(arms.size()));
  }
}

}  // namespace

MarksOverlay::MarksOverlay(QWidget* parent) : QWidget(parent) {
  setObjectName("marks");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

MarksOverlay::Drawn MarksOverlay::ToDevicePixels(const Marks& marks,
                                                 const ViewTransform& view) {
  const auto pixel = [&view](MarkPoint p) {
    const PixelPoint d = view.DevicePixelAt({p.x, p.y});
    return QPoint(d.x, d.y);
  };
  Drawn drawn;
  drawn.points.reserve(marks.points.size());
  for (const MarkPoint& p : marks.points) drawn.points.push_back(pixel(p));
  drawn.pairs.reserve(marks.pairs.size());
  for (const MarkLine& line : marks.pairs) {
    drawn.pairs.emplace_back(pixel(line.from), pixel(line.to));
  }
  return drawn;
}

void MarksOverlay::SetMarks(const Marks& marks, const Marks& highlight,
                            const ViewTransform& view) {
  marks_ = ToDevicePixels(marks, view);
  highlight_ = ToDevicePixels(highlight, view);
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

// On a scaled screen the marks keep their size, in odd widths so a cross
// stays centred on its pixel. Without marks there is no drawing to hold.
void MarksOverlay::Render() {
  stale_ = false;
  if (marks_.empty() && highlight_.empty()) {
    drawing_ = QImage();
    return;
  }
  const int scale = std::max(1, qRound(deviceRatio_));
  const int mark = 2 * scale - 1;
  const int halo = mark + 2 * scale;
  drawing_ = QImage((QSizeF(size()) * deviceRatio_).toSize(),
                    QImage::Format_ARGB32_Premultiplied);
  drawing_.fill(Qt::transparent);
  {
    QPainter painter(&drawing_);
    Draw(painter, marks_, kArm * scale, kMarkColour, mark, halo);
    Draw(painter, highlight_, kHighlightArm * scale, kHighlightColour,
         mark + 2 * scale, halo + 2 * scale);
  }
  // Drawn in device pixels; shown at the widget's size.
  drawing_.setDevicePixelRatio(deviceRatio_);
}

}  // namespace mnx
