#pragma once

#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <string>

#include "picture_decoder.h"

namespace mnx {

// The picture area: draws its picture scaled to its size inside a single
// border, reports mouse events in pixels from its top-left corner and takes
// files dropped on it. It holds a picture file only at the pixels a screen
// can show and reads the file again should the area outgrow them (a window
// spread over several screens). The scaled copy for the current size is
// kept, so repaints (a bar dragged across it) do not rescale the picture.
class PictureView : public QFrame {
  Q_OBJECT
 public:
  explicit PictureView(QWidget* parent);

  // A picture read from the file at path.
  void SetPicture(DecodedPicture picture, std::string path);
  // A picture with no file behind it (pasted), or none.
  void SetPicture(QImage picture);
  // The pixels held, at most as many as are drawn.
  const QImage& picture() const { return picture_; }
  // The picture's own size in pixels: a file's, or the pasted bitmap's.
  QSize fullSize() const { return fullSize_; }
  // The file the picture was read from; empty for a pasted one.
  const std::string& path() const { return path_; }

 signals:
  void mouseMoved(QPointF pos);
  void mousePressed(Qt::MouseButton button, QPointF pos);
  // Another picture is shown; fullSize is its own size in pixels.
  void pictureChanged(QSize fullSize);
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
  void Show(QImage picture, std::string path, QSize fullSize);
  void ReadMorePixelsIfNeeded(QSize shown);

  QImage picture_;
  std::string path_;  // the file to read more pixels from; empty if none
  QSize fullSize_;    // the file's own size in pixels
  QPixmap scaled_;
};

}  // namespace mnx
