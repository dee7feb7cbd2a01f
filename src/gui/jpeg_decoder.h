#pragma once

// The JPEG library's decompressor reading a file by its descriptor, or a
// stream made from it through its index, with its fatal errors turned into
// return values.

#include <csetjmp>
#include <cstdio>
#include <memory>

#include "jpeg_index.h"
#include "picture_source.h"

extern "C" {
#include <jpeglib.h>
}

namespace mnx {

inline constexpr std::size_t kJpegInputChunk = 64 * 1024;

// Where the library's input comes from: the file at an offset of this
// reader's own (so that several reads share one open file), or the stream.
struct JpegInput {
  jpeg_source_mgr manager;
  int fd;
  off_t offset;
  JpegIndex::Stream* stream;
  bool ended;
  JOCTET buffer[kJpegInputChunk];
};

// The library reports a fatal error by calling error_exit, which must not
// return: it jumps back to the call that started the work. Only plain data
// lives between that call and the jump.
struct JpegErrorJump {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

class JpegDecoder {
 public:
  explicit JpegDecoder(int fd, std::unique_ptr<JpegIndex::Stream> stream = {});
  ~JpegDecoder();
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;

  // Reads the header; false when it is no JPEG read this way (a
  // sequential one of grey, RGB or YCbCr).
  bool ReadHeader();
  const jpeg_decompress_struct& info() const { return info_; }

  // Decodes the rows [top, bottom) and columns [left, right) of the picture
  // scaled by 1/denominator into out (RGB32 rows of stride bytes). False on
  // a fatal error or when cancel turned true.
  bool DecodeRegion(int denominator, JDIMENSION left, JDIMENSION top,
                    JDIMENSION right, JDIMENSION bottom, uchar* out,
                    qsizetype stride, const CancelFlag& cancel);

 private:
  std::unique_ptr<JpegIndex::Stream> stream_;
  jpeg_decompress_struct info_{};
  JpegErrorJump error_{};
  JpegInput input_{};
};

}  // namespace mnx
