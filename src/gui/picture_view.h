#pragma once

#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <memory>
#include <optional>
#include <string>

#include "picture_decoder.h"
#include "picture_source.h"
#include "view/view_transform.h"

namespace mnx {

class RegionCache;

// The picture area: draws its picture as the window's view transform
// places it inside a single border, reports mouse events in pixels from its
// top-left corner and takes files dropped on it. At the fitted view it
// holds a picture file only at the pixels a screen can show and reads the
// file again should the area outgrow them (a window spread over several
// screens); the scaled copy for the current size is kept, so repaints (a
// bar dragged across it) do not rescale the picture. Zoomed in or
// straightened, it draws through a RegionCache of the picture's source (the
// file, or the pasted pixels), which reads the part shown at the detail the
// zoom needs in the background, and keeps the frame drawn until the view
// or the pixels change.
class PictureView : public QFrame {
  Q_OBJECT
 public:
  explicit PictureView(QWidget* parent);
  ~PictureView() override;

  // A picture read from the file at path.
  void SetPicture(DecodedPicture picture, std::string path);
  // A picture whose own pixels come from a source other than a picture
  // file (a page of a PDF file), held at the size given.
  void SetPicture(DecodedPicture picture,
                  std::shared_ptr<const PictureSource> source);
  // A picture with no file behind it (pasted), or none.
  void SetPicture(QImage picture);
  // The pixels held, at most as many as are drawn.
  const QImage& picture() const { return picture_; }
  // The picture's own size in pixels: a file's, or the pasted bitmap's.
  QSize fullSize() const { return fullSize_; }
  // The picture's own pixels at any detail: its page source, its file, or
  // the pixels held when they are all there are; none when nothing can
  // give the picture's full size.
  std::shared_ptr<const PictureSource> Source() const;

  // Where the picture is drawn; a change redraws it.
  void SetView(const ViewTransform& view);
  // Whether the view draws more than the fitted, upright picture.
  bool Transformed() const;
  // What the magnifier enlarges for the pointer at pos over `pixel` of the
  // picture: the pixels held (at the fitted view) or the frame drawn, and
  // the place in them.
  QPointF PixelsAt(QPointF pos, PicturePoint pixel,
                   const QImage** pixels) const;
  // The cache that draws a transformed view; none until the first.
  const RegionCache* cache() const { return cache_.get(); }

 signals:
  void mouseMoved(QPointF pos);
  void mousePressed(Qt::MouseButton button, QPointF pos);
  // The wheel turned over the picture, angleDelta in eighths of a degree.
  void wheelTurned(QPointF pos, QPoint angleDelta,
                   Qt::KeyboardModifiers modifiers);
  // The middle button dragged the picture by delta pixels.
  void dragged(QPointF delta);
  // Another picture is shown; fullSize is its own size in pixels.
  void pictureChanged(QSize fullSize);
  // The first local file of a drop, in the file system's bytes.
  void fileDropped(const std::string& path);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Show(QImage picture, std::string path, QSize fullSize);
  void ReadMorePixelsIfNeeded(QSize shown);
  void PaintFitted(QPainter& painter, const QRect& area);
  // Draws the transformed view into frame_.
  void RenderFrame(const QRect& area);

  QImage picture_;
  std::string path_;  // the file to read more pixels from; empty if none
  std::string file_;  // the file shown; empty for a pasted picture
  std::shared_ptr<const PictureSource> source_;  // a page's; else none
  QSize fullSize_;  // the file's own size in pixels
  QPixmap scaled_;
  ViewTransform view_;
  std::unique_ptr<RegionCache> cache_;
  QImage frame_;  // the transformed view as last drawn
  bool frameStale_ = true;
  std::optional<QPointF> dragFrom_;  // the middle button's last place
};

}  // namespace mnx
