#pragma once

// The entropy coding of baseline JPEG data, as far as indexing its rows
// needs it: reading past blocks and writing a few codes.

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace mnx {

// A Huffman table as a JPEG file keeps it: how many codes each length from
// 1 to 16 has, and the symbols in the order of their codes.
struct HuffmanTable {
  std::array<std::uint8_t, 17> counts{};
  std::vector<std::uint8_t> symbols;
};

// For reading: codes of up to kFastBits bits by one look-up, longer ones by
// their length.
inline constexpr int kFastBits = 9;
struct HuffmanDecoding {
  std::array<std::uint16_t, 1 << kFastBits> fast{};  // symbol << 8 | length
  std::array<int, 17> maxCode{};
  std::array<int, 17> minCode{};
  std::array<int, 17> first{};  // index of the first symbol of a length
  std::vector<std::uint8_t> symbols;
};
// Nothing for a table whose counts claim more codes than lengths allow.
std::optional<HuffmanDecoding> DecodingOf(const HuffmanTable& table);

// For writing: each symbol's code and its length (0 for none).
struct HuffmanEncoding {
  std::array<std::uint16_t, 256> code{};
  std::array<std::uint8_t, 256> length{};
};
HuffmanEncoding EncodingOf(const HuffmanTable& table);

// A file's bytes in order from an offset, read a chunk at a time (with
// pread, so a descriptor may be shared).
class ByteReader {
 public:
  ByteReader(int fd, std::int64_t offset, std::size_t chunk)
      : fd_(fd), base_(offset), buffer_(chunk) {}

  std::optional<std::uint8_t> Next() {
    if (at_ == size_ && !Load()) return std::nullopt;
    return buffer_[at_++];
  }
  // The offset of the byte Next gives.
  std::int64_t Offset() const { return base_ + std::int64_t(at_); }

 private:
  bool Load() {
    base_ += std::int64_t(size_);
    at_ = 0;
    const ssize_t got = ::pread(fd_, buffer_.data(), buffer_.size(), base_);
    size_ = got > 0 ? std::size_t(got) : 0;
    return size_ > 0;
  }

  int fd_;
  std::int64_t base_;
  std::size_t size_ = 0;
  std::size_t at_ = 0;
  std::vector<std::uint8_t> buffer_;
};

// Where a bit lies in the file: the byte holding it (never a stuffed zero)
// and the bit, 0 the highest; an offset of -1 past the data's end.
struct BitPlace {
  std::int64_t offset = 0;
  int bit = 0;
};

// Reads entropy-coded bits from an offset on: stuffed zeros dropped, zeros
// once a marker or the file's end is reached.
class BitReader {
 public:
  BitReader(int fd, std::int64_t offset) : bytes_(fd, offset, 1 << 20) {}

  // Decodes one symbol; -1 for a code the table does not have.
  int Decode(const HuffmanDecoding& d);
  int Bits(int count);
  BitPlace Place();

 private:
  void Fill();
  std::uint32_t Peek(int count) const {
    return std::uint32_t(accumulator_ >> (count_ - count)) &
           ((1u << count) - 1);
  }
  void Drop(int count);

  ByteReader bytes_;
  std::uint64_t accumulator_ = 0;
  int count_ = 0;  // bits not yet taken, the lowest of the accumulator
  // The offsets of the bytes whose bits are in the accumulator, oldest
  // first; used_ bits of the oldest are taken.
  std::array<std::int64_t, 16> offsets_{};
  std::size_t head_ = 0;
  std::size_t held_ = 0;
  int used_ = 0;
  bool ended_ = false;
};

// Reads past one block, adding its DC difference to dc; false for data
// that no code of the tables makes.
bool SkipBlock(BitReader& bits, const HuffmanDecoding& dcTable,
               const HuffmanDecoding& acTable, int& dc);

// Writes entropy-coded bits, stuffing a zero after each 0xFF.
class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void Put(std::uint32_t value, int count);
  // Fills the last byte with ones, as an encoder pads its data.
  void Pad();

 private:
  std::vector<std::uint8_t>& out_;
  std::uint64_t accumulator_ = 0;
  int count_ = 0;
};

}  // namespace mnx
