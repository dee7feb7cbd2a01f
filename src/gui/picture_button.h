#pragma once

#include <QLabel>

#include "left_click.h"

namespace mnx {

// A borderless picture that acts as a button (a left click released over
// it); it shows a single border while the mode it switches is on.
class PictureButton : public QLabel {
  Q_OBJECT
 public:
  PictureButton(const QString& name, QWidget* parent);
  void SetBorder(bool on);
  bool HasBorder() const { return frameShape() != QFrame::NoFrame; }

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  LeftClick click_;
};

}  // namespace mnx
