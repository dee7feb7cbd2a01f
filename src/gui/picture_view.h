#pragma once

#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <string>

namespace mnx {

// The picture area: draws its picture scaled to its size inside a single
// border, reports mouse events in pixels from its top-left corner and takes
// files dropped on it. The scaled copy for the current size is kept, so
// repaints (a bar dragged across it) do not rescale a large picture.
class PictureView : public QFrame {
  Q_OBJECT
 public:
  explicit PictureView(QWidget* parent);

  void SetPicture(QImage picture);
  const QImage& picture() const { return picture_; }

 signals:
  void mouseMoved(QPointF pos);
  void mousePressed(Qt::MouseButton button, QPointF pos);
  // The first local file of a drop, in the file system's bytes.
  void fileDropped(const std::string& path);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QImage picture_;
  QPixmap scaled_;
};

}  // namespace mnx
