#pragma once

#include <QWidget>
#include <functional>

class QPainter;

namespace mnx {

// A picture the program draws itself, painted anew at the control's own size
// on every paint, so it follows the control's size and the screen's pixel
// ratio. It reports a click the way a push button does: the left button
// pressed on it and released while still over it; any other button, or a
// release after the pointer left it, is no click.
class PictureControl : public QWidget {
  Q_OBJECT
 public:
  // Paints the picture into the area it is given (the whole control).
  using Painter = std::function<void(QPainter&, const QRect&)>;

  // Without a painter the control shows only its background, as the colour
  // samples of the settings window do.
  PictureControl(Painter paint, QWidget* parent);

  // A single line round the picture: a mode button wears it while its mode
  // is on, a click box of the settings window always.
  void SetBorder(bool on);
  bool HasBorder() const { return border_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Painter paint_;
  bool border_ = false;
  bool armed_ = false;  // the left button went down on the control
};

}  // namespace mnx
