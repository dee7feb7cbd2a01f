/*
 * Enlarges the picture around the pointer from a small cut of it. Show copies at most kSide / 2
 * pixels square around the pointer's pixel and notes where that cut sits in its square. Follow
 * first takes the picture and pixel from the view's PixelsAt and moves the widget to the spot
 * MagnifierPlace gives inside the parent. paintEvent scales the middle of the cut by
 * magnification_, then draws the crosshair, the coordinate strip and a border.
 */
#include "magnifier.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "picture_view.h"
#include "view/magnifier_geometry.h"

namespace mnx {

namespace {

// The most picture pixels across: what the smallest enlargement shows.
constexpr int kCutSide = Magnifier::kSide / 2;
// The picture pixel under the pointer sits here in the enlarged square.
constexpr int kCentre = Magnifier::kSide / 2;
// Room between the crosshair's arms and the pixel they point at.
constexpr int kArmGap = 4;

// Fills the parts of the square that lie beyond the picture's edges.
const QColor kOutside(128, 128, 128);

}  // namespace

Magnifier::Magnifier(QWidget* parent)
    : QWidget(parent), magnification_(kDefaultMagnification) {
  setObjectName("magnifier");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(kSide, kSide + TextHeight());
}

void Magnifier::SetMagnification(int factor) {
  magnification_ = ValidMagnification(factor);
  update();
}

void Magnifier::Show(const QImage& picture, QPointF pixel,
                     const QString& coordinates) {
  // floor, not truncation: x = -0.5 is pixel -1, not 0.
  const QPoint centre(static_cast<int>(std::floor(pixel.x())),
                      static_cast<int>(std::floor(pixel.y())));
  const QRect wanted(centre - QPoint(kCutSide / 2, kCutSide / 2),
                     QSize(kCutSide, kCutSide));
  const QRect inside = wanted.intersected(picture.rect());
  cut_ = picture.copy(inside);
  // Where the cut starts inside the wanted square: with centre x 10, wanted starts at -30 and the
  // cut at 0, so cutAt_.x is 30.
  cutAt_ = inside.topLeft() - wanted.topLeft();
  text_ = coordinates;
  update();
}

void Magnifier::Follow(const PictureView& view, QPointF pos, PicturePoint pixel,
                       const QString& coordinates) {
  const QImage* pixels = nullptr;
  const QPointF held = view.PixelsAt(pos, pixel, &pixels);
  if (QWidget* parent = parentWidget()) {
    const QPoint pointer = view.mapTo(parent, pos.toPoint());
    const PixelPoint place =
        MagnifierPlace({pointer.x(), pointer.y()}, {width(), height()},
                       {parent->width(), parent->height()});
    move(place.x, place.y);
  }
  Show(*pixels, held, coordinates);
}

void Magnifier::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int m = magnification_;
  // Enlargement 2 shows all 80 cut pixels across, 4 the middle 40 (from 20) and 8 the middle 20
  // (from 30). In each case cut pixel 40, the pointer's, lands at kCentre: (40 - 20) × 4 = 80.
  const int across = kSide / m;
  // The part of the cut this enlargement shows, in cut-square pixels.
  const QPoint shown((kCutSide - across) / 2, (kCutSide - across) / 2);
  const QRect visible = QRect(shown, QSize(across, across))
                            .intersected(QRect(cutAt_, cut_.size()));
  painter.fillRect(0, 0, kSide, kSide, kOutside);
  if (!visible.isEmpty()) {
    const QRect target((visible.topLeft() - shown) * m, visible.size() * m);
    // The source rectangle moves from square coordinates to cut_'s own.
    painter.drawImage(target, cut_, visible.translated(-cutAt_));
  }
  DrawCrosshair(painter);
  const QRect strip(0, kSide, kSide, height() - kSide);
  painter.fillRect(strip, Qt::white);
  painter.setPen(Qt::black);
  QString shownText = text_;
  shownText.replace(QLatin1Char('\t'), QStringLiteral("   "));
  painter.drawText(strip, Qt::AlignCenter, shownText);
  painter.setPen(Qt::darkGray);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// A ring around the pixel under the pointer and four arms pointing at it,
// black on white so they show on any picture.
void Magnifier::DrawCrosshair(QPainter& painter) const {
  const int m = magnification_;
  // The enlarged pixel spans kCentre to kCentre + m - 1; for m = 4, mid is 82, and the arms stop
  // at 76 and start again at 88.
  const int mid = kCentre + m / 2;
  const int near = kCentre - kArmGap;
  const int far = kCentre + m + kArmGap;
  for (const auto& [colour, width] :
       {std::pair{QColor(Qt::white), 3}, std::pair{QColor(Qt::black), 1}}) {
    const int half = width / 2;
    painter.fillRect(mid - half, 0, width, near, colour);
    painter.fillRect(mid - half, far, width, kSide - far, colour);
    painter.fillRect(0, mid - half, near, width, colour);
    painter.fillRect(far, mid - half, kSide - far, width, colour);
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(Qt::white);
  painter.drawRect(kCentre - 2, kCentre - 2, m + 3, m + 3);
  painter.setPen(Qt::black);
  painter.drawRect(kCentre - 1, kCentre - 1, m + 1, m + 1);
}

int Magnifier::TextHeight() const { return fontMetrics().height() + 6; }

}  // namespace mnx
