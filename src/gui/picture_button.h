#pragma once

#include <QLabel>

namespace mnx {

// A borderless picture that acts as a button; it shows a single border
// while the mode it switches is on.
class PictureButton : public QLabel {
  Q_OBJECT
 public:
  PictureButton(const QString& name, QWidget* parent);
  void SetBorder(bool on);
  bool HasBorder() const { return frameShape() != QFrame::NoFrame; }

 signals:
  void clicked(Qt::MouseButton button);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace mnx
