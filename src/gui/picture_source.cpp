#include "picture_source.h"

#include <QFileInfo>
#include <limits>
#include <mutex>

#include "file_names.h"
#include "jpeg_picture_file.h"
#include "picture_decoder.h"

namespace mnx {

namespace {

// The pixels of region of a whole picture at size.
QImage PartOf(const QImage& picture, const QRect& region, QSize size) {
  if (!picture.rect().contains(region) || region.isEmpty() || size.isEmpty()) {
    return {};
  }
  QImage pixels = picture.copy(region);
  if (pixels.size() != size) {
    pixels =
        pixels.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return pixels;
}

class Held : public PictureSource {
 public:
  explicit Held(QImage picture) : picture_(std::move(picture)) {}
  QSize Size() const override { return picture_.size(); }
  QImage Read(const QRect& region, QSize size,
              const CancelFlag&) const override {
    return PartOf(picture_, region, size);
  }

 private:
  const QImage picture_;
};

// Formats the toolkit reads only whole: decoded once at the first read and
// held while that stays within kHeldPixels (a scan of a page at 600 dpi
// several times over), read whole for each part beyond it.
constexpr qint64 kHeldPixels = 64'000'000;

// No reduction: the decoder's own refusal of oversized pictures stays.
constexpr QSize kUnbounded(std::numeric_limits<int>::max(),
                           std::numeric_limits<int>::max());

class WholeFile : public PictureSource {
 public:
  WholeFile(std::string path, QSize size)
      : path_(std::move(path)), size_(size) {}
  QSize Size() const override { return size_; }
  QImage Read(const QRect& region, QSize size,
              const CancelFlag& cancel) const override {
    if (qint64(size_.width()) * size_.height() > kHeldPixels) {
      return cancel ? QImage() : PartOf(Whole(), region, size);
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!read_) {
      if (cancel) return {};
      held_ = Whole();
      read_ = true;
    }
    return PartOf(held_, region, size);
  }

 private:
  QImage Whole() const {
    std::optional<DecodedPicture> decoded =
        DecodePicture(path_, size_, Reduction::Exact);
    if (!decoded || decoded->fullSize != size_) return {};
    return std::move(decoded->pixels);
  }

  const std::string path_;
  const QSize size_;
  mutable std::mutex mutex_;
  mutable bool read_ = false;
  mutable QImage held_;
};

}  // namespace

std::shared_ptr<const PictureSource> HeldPicture(QImage picture) {
  if (picture.isNull()) return nullptr;
  return std::make_shared<Held>(std::move(picture));
}

std::shared_ptr<const PictureSource> PictureFile(const std::string& path) {
  if (auto jpeg = JpegPictureFile(path)) return jpeg;
  if (const std::optional<QSize> size = PictureSize(path)) {
    return std::make_shared<WholeFile>(path, *size);
  }
  // A header without a size: the picture tells it once decoded.
  std::optional<DecodedPicture> whole =
      DecodePicture(path, kUnbounded, Reduction::Exact);
  if (!whole) return nullptr;
  return HeldPicture(std::move(whole->pixels));
}

}  // namespace mnx
