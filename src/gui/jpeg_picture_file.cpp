#include "jpeg_picture_file.h"

#include <unistd.h>

#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>
#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include "documents/file_io.h"
#include "picture_decoder.h"

extern "C" {
#include <jpeglib.h>
}

namespace mnx {

namespace {

// The library reports a fatal error by calling error_exit, which must not
// return: it jumps back to the call that started the work. Only plain data
// lives between that call and the jump.
struct ErrorJump {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// Damaged data is decoded as well as it goes, without a word on stderr.
void KeepQuiet(j_common_ptr, int) {}

// Reads the file through its descriptor at an offset of its own, so that
// several reads share one open file.
constexpr std::size_t kInputChunk = 64 * 1024;

struct FileInput {
  jpeg_source_mgr manager;
  int fd;
  off_t offset;
  JOCTET buffer[kInputChunk];
};

void InitInput(j_decompress_ptr) {}

boolean FillInput(j_decompress_ptr info) {
  auto* input = reinterpret_cast<FileInput*>(info->src);
  const ssize_t got =
      ::pread(input->fd, input->buffer, kInputChunk, input->offset);
  if (got <= 0) {
    // A file that ends early ends here: the decoder sees an end marker.
    input->buffer[0] = 0xFF;
    input->buffer[1] = JPEG_EOI;
    input->manager.bytes_in_buffer = 2;
  } else {
    input->offset += got;
    input->manager.bytes_in_buffer = std::size_t(got);
  }
  input->manager.next_input_byte = input->buffer;
  return TRUE;
}

void SkipInput(j_decompress_ptr info, long count) {
  auto* input = reinterpret_cast<FileInput*>(info->src);
  if (count <= 0) return;
  if (std::size_t(count) <= input->manager.bytes_in_buffer) {
    input->manager.next_input_byte += count;
    input->manager.bytes_in_buffer -= std::size_t(count);
    return;
  }
  input->offset += count - off_t(input->manager.bytes_in_buffer);
  input->manager.bytes_in_buffer = 0;
}

void TermInput(j_decompress_ptr) {}

// A decompressor reading from fd, with its error handling; destroyed with
// the object.
class Decoder {
 public:
  explicit Decoder(int fd) {
    info_.err = jpeg_std_error(&error_.manager);
    error_.manager.error_exit = JumpOnError;
    error_.manager.emit_message = KeepQuiet;
    jpeg_create_decompress(&info_);
    input_.manager.init_source = InitInput;
    input_.manager.fill_input_buffer = FillInput;
    input_.manager.skip_input_data = SkipInput;
    input_.manager.resync_to_restart = jpeg_resync_to_restart;
    input_.manager.term_source = TermInput;
    input_.manager.bytes_in_buffer = 0;
    input_.manager.next_input_byte = nullptr;
    input_.fd = fd;
    input_.offset = 0;
    info_.src = &input_.manager;
  }
  ~Decoder() { jpeg_destroy_decompress(&info_); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  jpeg_decompress_struct& info() { return info_; }
  std::jmp_buf& jump() { return error_.jump; }

 private:
  jpeg_decompress_struct info_{};
  ErrorJump error_{};
  FileInput input_{};
};

// What a file's header says; false when it is no JPEG we read this way.
bool ReadHeader(Decoder& decoder) {
  jpeg_decompress_struct& info = decoder.info();
  if (setjmp(decoder.jump())) return false;
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  const J_COLOR_SPACE space = info.jpeg_color_space;
  return !jpeg_has_multiple_scans(&info) &&
         (space == JCS_GRAYSCALE || space == JCS_RGB || space == JCS_YCbCr);
}

// Output rows are read this many at a time between looks at the flag.
constexpr JDIMENSION kRowsBetweenLooks = 256;

// Decodes the rows [top, bottom) and columns [left, right) of the picture
// scaled by 1/denominator into out (RGB32 rows of stride bytes). The header
// has been read. False on a fatal error or when cancel turned true.
bool DecodeRegion(Decoder& decoder, int denominator, JDIMENSION left,
                  JDIMENSION top, JDIMENSION right, JDIMENSION bottom,
                  uchar* out, qsizetype stride, const CancelFlag& cancel) {
  jpeg_decompress_struct& info = decoder.info();
  if (setjmp(decoder.jump())) return false;
  info.scale_num = 1;
  info.scale_denom = unsigned(denominator);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  info.out_color_space = JCS_EXT_BGRA;
#else
  info.out_color_space = JCS_EXT_ARGB;
#endif
  jpeg_start_decompress(&info);
  // The colours of a pixel come from its neighbours' as well (the colour
  // planes are smaller and interpolated), so the columns decoded reach a
  // block past the part on each side, where the picture goes on; the
  // library widens them to whole blocks besides.
  const JDIMENSION context = JDIMENSION(info.max_h_samp_factor * DCTSIZE);
  JDIMENSION cropLeft = left > context ? left - context : 0;
  JDIMENSION cropWidth =
      std::min(right + context, info.output_width) - cropLeft;
  jpeg_crop_scanline(&info, &cropLeft, &cropWidth);
  JSAMPARRAY row = (*info.mem->alloc_sarray)(
      reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, cropWidth * 4, 1);
  while (info.output_scanline < top) {
    if (cancel) return false;
    jpeg_skip_scanlines(
        &info, std::min(kRowsBetweenLooks, top - info.output_scanline));
  }
  const std::size_t bytes = std::size_t(right - left) * 4;
  const std::size_t from = std::size_t(left - cropLeft) * 4;
  while (info.output_scanline < bottom) {
    if (info.output_scanline % kRowsBetweenLooks == 0 && cancel) return false;
    uchar* line = out + qsizetype(info.output_scanline - top) * stride;
    if (jpeg_read_scanlines(&info, row, 1) != 1) return false;
    std::copy_n(row[0] + from, bytes, line);
  }
  jpeg_abort_decompress(&info);
  return true;
}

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
  ~JpegFile() override { ::close(fd_); }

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
    // for.
    int denominator = 8;
    while (denominator > 1 &&
           (part.width() / denominator < partSize.width() ||
            part.height() / denominator < partSize.height())) {
      denominator /= 2;
    }
    const JDIMENSION left = JDIMENSION(part.left() / denominator);
    const JDIMENSION top = JDIMENSION(part.top() / denominator);
    const JDIMENSION right =
        JDIMENSION((part.right() + denominator) / denominator);
    const JDIMENSION bottom =
        JDIMENSION((part.bottom() + denominator) / denominator);

    Decoder decoder(fd_);
    if (!ReadHeader(decoder)) return {};
    QImage pixels(int(right - left), int(bottom - top), QImage::Format_RGB32);
    if (pixels.isNull()) return {};
    if (!DecodeRegion(decoder, denominator, left, top, right, bottom,
                      pixels.bits(), pixels.bytesPerLine(), cancel)) {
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
  int fd_;
  QSize stored_;
  QImageIOHandler::Transformations orientation_;
  QTransform upright_;
};

}  // namespace

std::shared_ptr<const PictureSource> JpegPictureFile(const std::string& path) {
  const int fd = OpenRegularFileForReading(path);
  if (fd < 0) return nullptr;
  QSize stored;
  {
    Decoder decoder(fd);
    if (!ReadHeader(decoder)) {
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
  return std::make_shared<JpegFile>(fd, stored, orientation);
}

}  // namespace mnx
