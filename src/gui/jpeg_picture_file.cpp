#include "jpeg_picture_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>
#include <algorithm>
#include <mutex>
#include <thread>

#include "documents/file_io.h"
#include "jpeg_decoder.h"
#include "jpeg_index.h"
#include "picture_decoder.h"

namespace mnx {

namespace {

// Below this the data above any part is read in a few tens of milliseconds;
// an index would not pay for itself.
constexpr off_t kIndexedBytes = off_t(2) << 20;

// The map from the file's stored pixels to the picture as shown, for the
// orientation the file asks for (mirrored first, then turned clockwise).
QTransform Upright(QImageIOHandler::Transformations t, QSize stored) {
  QTransform m;
  if (t & QImageIOHandler::TransformationMirror) {
    m *= QTransform(-1, 0, 0, 1, stored.width(), 0);
  }
  if (t & QImageIOHandler::TransformationFlip) {
    m *= QTransform(1, 0, 0, -1, 0, stored.height());
  }
  if (t & QImageIOHandler::TransformationRotate90) {
    m *= QTransform(0, 1, -1, 0, stored.height(), 0);
  }
  return m;
}

class JpegFile : public PictureSource {
 public:
  JpegFile(int fd, QSize stored, QImageIOHandler::Transformations orientation)
      : fd_(fd),
        stored_(stored),
        orientation_(orientation),
        upright_(Upright(orientation, stored)) {}
  ~JpegFile() override {
    indexer_.request_stop();
    if (indexer_.joinable()) indexer_.join();
    ::close(fd_);
  }

  void IndexNow() { index_ = JpegIndex::Build(fd_, {}); }
  void IndexInTheBackground() {
    indexer_ = std::jthread([this](std::stop_token stop) {
      std::shared_ptr<const JpegIndex> index = JpegIndex::Build(fd_, stop);
      const std::lock_guard<std::mutex> lock(mutex_);
      index_ = std::move(index);
    });
  }

  QSize Size() const override {
    return upright_.mapRect(QRect(QPoint(0, 0), stored_)).size();
  }

  QImage Read(const QRect& region, QSize size,
              const CancelFlag& cancel) const override {
    if (!QRect(QPoint(0, 0), Size()).contains(region) || region.isEmpty() ||
        size.isEmpty()) {
      return {};
    }
    const QRect part = upright_.inverted().mapRect(region);
    const bool sideways =
        orientation_ & QImageIOHandler::TransformationRotate90;
    const QSize partSize = sideways ? size.transposed() : size;

    // The coarsest of the decoder's own scales that keeps the detail asked
    // for: exactly the size asked for a part that starts on a scaled pixel
    // (a tile; at the picture's edge the last scaled pixel covers less), or
    // no more than the part's pixels per pixel asked.
    const auto keepsDetail = [&](int d) {
      const bool exact = part.left() % d == 0 && part.top() % d == 0 &&
                         (part.width() + d - 1) / d == partSize.width() &&
                         (part.height() + d - 1) / d == partSize.height();
      return exact || (d * partSize.width() <= part.width() &&
                       d * partSize.height() <= part.height());
    };
    int denominator = 8;
    while (denominator > 1 && !keepsDetail(denominator)) denominator /= 2;
    const JDIMENSION left = JDIMENSION(part.left() / denominator);
    const JDIMENSION top = JDIMENSION(part.top() / denominator);
    const JDIMENSION right =
        JDIMENSION((part.right() + denominator) / denominator);
    const JDIMENSION bottom =
        JDIMENSION((part.bottom() + denominator) / denominator);

    // Far down the picture the decoding starts at the row of blocks above
    // the part (its colours reach into the part), through the index, rather
    // than at the picture's top.
    std::unique_ptr<JpegIndex::Stream> stream;
    JDIMENSION shift = 0;
    if (const std::shared_ptr<const JpegIndex> index = Index()) {
      const int first = int(top) * denominator / index->RowHeight() - 1;
      stream = index->From(fd_, first);
      if (stream) {
        shift = JDIMENSION((first - 1) * index->RowHeight() / denominator);
      }
    }
    JpegDecoder decoder(fd_, std::move(stream));
    if (!decoder.ReadHeader()) return {};
    QImage pixels(int(right - left), int(bottom - top), QImage::Format_RGB32);
    if (pixels.isNull()) return {};
    if (!decoder.DecodeRegion(denominator, left, top - shift, right,
                              bottom - shift, pixels.bits(),
                              pixels.bytesPerLine(), cancel)) {
      return {};
    }
    if (pixels.size() != partSize) {
      pixels = pixels.scaled(partSize, Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    }
    if (orientation_ != QImageIOHandler::TransformationNone) {
      pixels =
          pixels.transformed(QTransform(upright_.m11(), upright_.m12(),
                                        upright_.m21(), upright_.m22(), 0, 0));
    }
    return pixels;
  }

 private:
  std::shared_ptr<const JpegIndex> Index() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return index_;
  }

  int fd_;
  QSize stored_;
  QImageIOHandler::Transformations orientation_;
  QTransform upright_;
  mutable std::mutex mutex_;
  std::shared_ptr<const JpegIndex> index_;
  std::jthread indexer_;
};

}  // namespace

std::shared_ptr<const PictureSource> JpegPictureFile(const std::string& path,
                                                     Indexing indexing) {
  const int fd = OpenRegularFileForReading(path);
  if (fd < 0) return nullptr;
  QSize stored;
  {
    JpegDecoder decoder(fd);
    if (!decoder.ReadHeader()) {
      ::close(fd);
      return nullptr;
    }
    stored = QSize(int(decoder.info().image_width),
                   int(decoder.info().image_height));
  }
  if (qint64(stored.width()) * stored.height() > kMaxPicturePixels) {
    ::close(fd);
    return nullptr;
  }
  // The orientation as the toolkit reads it from the file's metadata.
  QFile file;
  QImageIOHandler::Transformations orientation;
  if (file.open(::dup(fd), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    QImageReader reader(&file, "jpeg");
    orientation = reader.transformation();
  }
  auto source = std::make_shared<JpegFile>(fd, stored, orientation);
  struct stat status {};
  if (indexing == Indexing::Now) {
    source->IndexNow();
  } else if (indexing == Indexing::Background && ::fstat(fd, &status) == 0 &&
             status.st_size >= kIndexedBytes) {
    source->IndexInTheBackground();
  }
  return source;
}

}  // namespace mnx
