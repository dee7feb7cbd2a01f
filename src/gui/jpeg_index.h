#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <vector>

#include "jpeg_header.h"
#include "jpeg_huffman.h"

namespace mnx {

// Where each row of blocks of a JPEG's entropy-coded data begins, so that a
// part far down the picture is decoded without decoding every row above
// it. Huffman-coded data can only be read from its start: the index is one
// pass over it (as costly as reading down to the picture's end once), kept
// at a few bytes a row. It serves sequential JPEGs of one scan without
// restart markers, what cameras, scanners and most programs write.
class JpegIndex {
 public:
  // Reads the JPEG file open at fd (with pread, so the descriptor may be
  // shared). Nothing when it is no JPEG the index serves or stop is asked
  // for; rows after damaged data are not indexed.
  static std::shared_ptr<const JpegIndex> Build(int fd, std::stop_token stop);

  // The picture rows each row of blocks covers (8 or 16).
  int RowHeight() const { return rowHeight_; }
  // The rows of blocks indexed, from the first.
  int Rows() const { return int(starts_.size()); }

  // The bytes of a JPEG that decodes to the picture from row of blocks
  // first on, preceded by one row of blocks of no meaning (RowHeight()
  // picture rows to skip), a piece at a time. JPEG coding is differential,
  // so the first row carries the running values into the rows that follow.
  class Stream {
   public:
    virtual ~Stream() = default;
    // Fills out with up to size bytes; 0 once the JPEG has ended.
    virtual std::size_t Fill(std::uint8_t* out, std::size_t size) = 0;
  };
  // Nothing when first is not indexed, or when the file's code tables lack
  // a code the first row needs.
  std::unique_ptr<Stream> From(int fd, int first) const;

 private:
  std::vector<std::uint8_t> header_;  // the file up to its entropy data
  std::size_t heightAt_ = 0;  // where the frame's height lies in header_
  int height_ = 0;
  int rowHeight_ = 8;
  int mcusPerRow_ = 0;
  // Where a row of blocks starts: its first bit, and the DC values the
  // components' differences start from.
  struct Start {
    BitPlace place;
    std::array<int, 4> dc{};
  };
  std::vector<ScanComponent> components_;  // in the scan's order
  std::array<HuffmanTable, 4> dcTables_{};
  std::array<HuffmanTable, 4> acTables_{};
  std::vector<Start> starts_;
};

}  // namespace mnx
