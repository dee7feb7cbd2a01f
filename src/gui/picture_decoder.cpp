#include "picture_decoder.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <memory>

#include "documents/file_io.h"
#include "file_names.h"

namespace mnx {

namespace {

// Formats without scaled decoding are read whole before they are reduced,
// at up to 8 bytes a pixel (16 bits a channel): the reader's limit lets the
// largest picture we open through and nothing beyond it.
constexpr int kAllocationLimitMib =
    int(kMaxPicturePixels * 8 / (1024 * 1024)) + 1;

// Used when no screen is known: a 4K screen.
constexpr QSize kFallbackBound(3840, 2160);

bool TurnsSideways(const QImageReader& reader) {
  return (reader.transformation() & QImageIOHandler::TransformationRotate90) !=
         0;
}

// The reader names the format by the file's suffix when it has one.
bool IsJpeg(QImageReader& reader) {
  const QByteArray format = reader.format();
  return format == "jpeg" || format == "jpg";
}

bool Fits(QSize size, QSize bound) {
  return size.width() <= bound.width() && size.height() <= bound.height();
}

// The largest of the sizes a JPEG decoder reaches by itself (the whole, a
// half, a quarter, an eighth) that fits bound, else the eighth, which is then
// reduced further after reading: any other size would make the decoder read
// more than an eighth and resample. Rounded down, so the reader picks that
// very reduction.
QSize NativeJpegSize(QSize stored, QSize bound) {
  QSize reduced;
  for (const int divisor : {1, 2, 4, 8}) {
    reduced = QSize(std::max(1, stored.width() / divisor),
                    std::max(1, stored.height() / divisor));
    if (Fits(reduced, bound)) break;
  }
  return reduced;
}

// A reader of the suffix's format alone, which loads no other format plugin,
// when that format's handler takes the file; else a reader that tells the
// format by the content (a picture under a wrong or missing suffix). Asking
// the reader which formats exist would itself load every plugin.
std::unique_ptr<QImageReader> ReaderFor(QFile& file, const QByteArray& suffix) {
  if (!suffix.isEmpty()) {
    auto named = std::make_unique<QImageReader>(&file, suffix);
    named->setAutoDetectImageFormat(false);
    if (named->canRead()) return named;
    named.reset();
    if (!file.seek(0)) return nullptr;
  }
  return std::make_unique<QImageReader>(&file);
}

}  // namespace

void UsePictureAllocationLimit() {
  // Written only when it differs, so that reading pictures on several
  // threads at once never writes it.
  if (QImageReader::allocationLimit() != kAllocationLimitMib) {
    QImageReader::setAllocationLimit(kAllocationLimitMib);
  }
}

QSize ScreenPixelBound() {
  QSize bound(0, 0);
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QSizeF pixels = QSizeF(screen->size()) * screen->devicePixelRatio();
    bound = bound.expandedTo(pixels.toSize());
  }
  return bound.isEmpty() ? kFallbackBound : bound;
}

namespace {

// The file at path opened for reading with a reader of its format, or
// nothing when it is no regular file or no picture that reader takes.
std::unique_ptr<QImageReader> OpenPicture(const std::string& path,
                                          QFile& file) {
  // Opened by the path's own bytes, whatever their encoding, and only when
  // it is a regular file: a pipe or a device would block the window.
  const int fd = OpenRegularFileForReading(path);
  if (fd < 0) return nullptr;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return nullptr;
  }
  UsePictureAllocationLimit();
  auto reader = ReaderFor(
      file, QFileInfo(ShownFileName(path)).suffix().toLower().toLatin1());
  if (reader != nullptr) reader->setAutoTransform(true);
  return reader;
}

bool TooLarge(QSize stored) {
  return qint64(stored.width()) * stored.height() > kMaxPicturePixels;
}

}  // namespace

std::optional<QSize> PictureSize(const std::string& path) {
  QFile file;
  const auto reader = OpenPicture(path, file);
  if (reader == nullptr || !reader->canRead()) return std::nullopt;
  const QSize stored = reader->size();
  if (!stored.isValid() || TooLarge(stored)) return std::nullopt;
  return TurnsSideways(*reader) ? stored.transposed() : stored;
}

std::optional<DecodedPicture> DecodePicture(const std::string& path,
                                            QSize bound, Reduction reduction) {
  QFile file;
  const auto chosen = OpenPicture(path, file);
  if (chosen == nullptr) return std::nullopt;
  QImageReader& reader = *chosen;

  // The size as stored comes from the header, before any rotation the file
  // asks for; the reader scales before it rotates.
  const QSize stored = reader.size();
  QSize fullSize;
  if (stored.isValid()) {
    if (TooLarge(stored)) return std::nullopt;
    const bool sideways = TurnsSideways(reader);
    fullSize = sideways ? stored.transposed() : stored;
    const QSize storedBound = sideways ? bound.transposed() : bound;
    QSize held = stored.boundedTo(storedBound);
    if (reduction == Reduction::Native && IsJpeg(reader)) {
      held = NativeJpegSize(stored, storedBound);
    }
    if (held != stored) reader.setScaledSize(held);
  }

  QImage pixels = reader.read();
  if (pixels.isNull()) return std::nullopt;
  if (!fullSize.isValid()) fullSize = pixels.size();
  if (!Fits(pixels.size(), bound)) {
    pixels = pixels.scaled(pixels.size().boundedTo(bound),
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return DecodedPicture{std::move(pixels), fullSize};
}

}  // namespace mnx
