/*
 * A label that shows its picture centred, with a plain box frame that SetBorder sets only when the
 * frame style actually changes.
 */
#include "picture_button.h"

#include <QMouseEvent>

namespace mnx {

PictureButton::PictureButton(const QString& name, QWidget* parent)
    : QLabel(parent) {
  setObjectName(name);
  setAlignment(Qt::AlignCenter);
  SetBorder(false);
}

void PictureButton::SetBorder(bool on) {
  const int style = on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame;
  if (frameStyle() != style) setFrameStyle(style);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
  emit clicked(event->button());
}

}  // namespace mnx
