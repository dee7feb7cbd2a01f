#include "jpeg_decoder.h"

#include <unistd.h>

#include <algorithm>

namespace mnx {

namespace {

[[noreturn]] void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrorJump*>(info->err)->jump, 1);
}

// Damaged data is decoded as well as it goes, without a word on stderr.
void KeepQuiet(j_common_ptr, int) {}

void InitInput(j_decompress_ptr) {}

boolean FillInput(j_decompress_ptr info) {
  auto* input = reinterpret_cast<JpegInput*>(info->src);
  const std::size_t got =
      input->stream != nullptr
          ? input->stream->Fill(input->buffer, kJpegInputChunk)
          : std::size_t(
                std::max<ssize_t>(0, ::pread(input->fd, input->buffer,
                                             kJpegInputChunk, input->offset)));
  if (got == 0) {
    // A file that ends early ends here: the decoder sees an end marker.
    input->buffer[0] = 0xFF;
    input->buffer[1] = JPEG_EOI;
    input->manager.bytes_in_buffer = 2;
    input->ended = true;
  } else {
    input->offset += off_t(got);
    input->manager.bytes_in_buffer = got;
  }
  input->manager.next_input_byte = input->buffer;
  return TRUE;
}

void SkipInput(j_decompress_ptr info, long count) {
  auto* input = reinterpret_cast<JpegInput*>(info->src);
  jpeg_source_mgr& manager = input->manager;
  while (count > 0 && !input->ended) {
    if (manager.bytes_in_buffer == 0) {
      if (input->stream == nullptr) {
        input->offset += count;
        return;
      }
      FillInput(info);
    }
    const std::size_t step =
        std::min(std::size_t(count), manager.bytes_in_buffer);
    manager.next_input_byte += step;
    manager.bytes_in_buffer -= step;
    count -= long(step);
  }
}

void TermInput(j_decompress_ptr) {}

// Output rows are read this many at a time between looks at the flag.
constexpr JDIMENSION kRowsBetweenLooks = 256;

}  // namespace

JpegDecoder::JpegDecoder(int fd, std::unique_ptr<JpegIndex::Stream> stream)
    : stream_(std::move(stream)) {
  info_.err = jpeg_std_error(&error_.manager);
  error_.manager.error_exit = JumpOnError;
  error_.manager.emit_message = KeepQuiet;
  jpeg_create_decompress(&info_);
  input_.manager.init_source = InitInput;
  input_.manager.fill_input_buffer = FillInput;
  input_.manager.skip_input_data = SkipInput;
  input_.manager.resync_to_restart = jpeg_resync_to_restart;
  input_.manager.term_source = TermInput;
  input_.fd = fd;
  input_.stream = stream_.get();
  info_.src = &input_.manager;
}

JpegDecoder::~JpegDecoder() { jpeg_destroy_decompress(&info_); }

bool JpegDecoder::ReadHeader() {
  if (setjmp(error_.jump)) return false;
  if (jpeg_read_header(&info_, TRUE) != JPEG_HEADER_OK) return false;
  const J_COLOR_SPACE space = info_.jpeg_color_space;
  return !jpeg_has_multiple_scans(&info_) &&
         (space == JCS_GRAYSCALE || space == JCS_RGB || space == JCS_YCbCr);
}

bool JpegDecoder::DecodeRegion(int denominator, JDIMENSION left, JDIMENSION top,
                               JDIMENSION right, JDIMENSION bottom, uchar* out,
                               qsizetype stride, const CancelFlag& cancel) {
  jpeg_decompress_struct& info = info_;
  if (setjmp(error_.jump)) return false;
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

}  // namespace mnx
