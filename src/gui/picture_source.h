#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <atomic>
#include <memory>
#include <string>

namespace mnx {

// Set from any thread to make a read under way give up.
using CancelFlag = std::atomic<bool>;

// A picture read in parts, at the detail a view needs: a picture file, the
// pixels of a pasted picture, a page of a document. The view, tracing a
// curve (full detail, a part at a time) and the magnifier all read through
// it, so none of them holds a whole large picture.
class PictureSource {
 public:
  virtual ~PictureSource() = default;

  // The picture's size in pixels, upright as it is shown.
  virtual QSize Size() const = 0;

  // The pixels of region (picture pixels, inside Size()) at size: the
  // region's own size for full detail, smaller for less (each way
  // independently). Format_RGB32, or ARGB32 for a picture with
  // transparency. A null image when region does not lie inside the
  // picture or size is empty, when the source cannot be read, or when
  // cancel turned true meanwhile. Safe to call from several threads at once.
  virtual QImage Read(const QRect& region, QSize size,
                      const CancelFlag& cancel) const = 0;
};

// Pixels held in memory, shared, never copied whole.
std::shared_ptr<const PictureSource> HeldPicture(QImage picture);

// The picture file at path (the file system's bytes): a JPEG is read a part
// at a time straight from the file, at the reduced scales its decoder
// reaches by itself; other formats are decoded once and held when that is
// bounded, else read whole for each part. Nothing when the file is no
// readable picture, or its header claims more pixels than we open.
std::shared_ptr<const PictureSource> PictureFile(const std::string& path);

}  // namespace mnx
