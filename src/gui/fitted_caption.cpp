/*
 * Draws a word-wrapped label's text at the largest font size that fits the contents rectangle.
 * paintEvent asks FittedFont for a font on every paint. FittedFont shrinks a copy of the label's
 * font in half-point steps until the wrapped text fits, or until the size falls to the floor. The
 * label's own font is never changed, so a resize or new text is fitted again at the next paint.
 */
#include "fitted_caption.h"

#include <QFontMetricsF>
#include <QPainter>

namespace mnx {

namespace {

constexpr qreal kStepPoints = 0.5;
constexpr qreal kSmallestPoints = 6;

int TextFlags(const QLabel& label) {
  return int(label.alignment()) | Qt::TextWordWrap;
}

}  // namespace

FittedCaption::FittedCaption(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
  setWordWrap(true);
}

QFont FittedCaption::FittedFont() const {
  const QRectF place = contentsRect();
  QFont font = this->font();
  // The size is measured only while it is above the floor. From 7.5 points the loop measures 7.5,
  // 7 and 6.5, then returns 6 without measuring it, even if the text still overflows.
  while (font.pointSizeF() > kSmallestPoints) {
    const QRectF needed =
        QFontMetricsF(font).boundingRect(place, TextFlags(*this), text());
    if (needed.height() <= place.height() && needed.width() <= place.width()) {
      break;
    }
    font.setPointSizeF(font.pointSizeF() - kStepPoints);
  }
  return font;
}

void FittedCaption::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(FittedFont());
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(contentsRect(), TextFlags(*this), text());
}

}  // namespace mnx
