#pragma once

#include <QWidget>

class QPainter;

namespace mnx {

// The pictures of the settings window: the three pointers that can be chosen
// with a click, and the two equal-scale tools.
enum class SettingsPicture { Arrow, Crosshair, UpArrow, XGleichY, YGleichX };

// Draws a picture into area (logical pixels). Lines sit on whole or half
// pixels so that the drawing stays sharp at 1x and 2x device pixel ratio.
void PaintSettingsPicture(QPainter& painter, const QRect& area,
                          SettingsPicture picture);

// A picture drawn at the widget's own size that reports a press of any
// button, as PictureButton does.
class ClickablePicture : public QWidget {
  Q_OBJECT
 public:
  ClickablePicture(SettingsPicture picture, QWidget* parent);

 signals:
  void clicked(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  SettingsPicture picture_;
};

}  // namespace mnx
