/*
 * Creates the drawn key pictures and bold captions shared by the help panel and window, naming
 * each widget and placing it through PlaceWidget from its design rectangle in twips.
 */
#include "key_pictures.h"

#include <QLabel>

#include "fitted_caption.h"

namespace mnx {

PictureControl* AddKeyPicture(QWidget* parent, int index, Drawing key,
                              const Rect& place, const Twips& twips) {
  auto* picture = new PictureControl(DrawingPainter(key), parent);
  // Index 2, for example, gives the name Picture1(2).
  picture->setObjectName(QString("Picture1(%1)").arg(index));
  PlaceWidget(picture, place, twips);
  return picture;
}

QLabel* AddKeyCaption(QWidget* parent, const char* name, const QString& text,
                      const Rect& place, const Twips& twips) {
  // Drawn at the largest size that shows every line in its design place.
  auto* label = new FittedCaption(text, parent);
  label->setObjectName(name);
  // Captions align top-left so their lines start at the design place's corner.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(13.5);
  label->setFont(font);
  PlaceWidget(label, place, twips);
  return label;
}

}  // namespace mnx
