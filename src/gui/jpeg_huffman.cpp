/*
 * Turns a JPEG header's Huffman tables into look-up tables for reading and code lists for writing,
 * reads entropy-coded bits along with the file positions they came from, and writes bits back with
 * stuffing. DecodingOf and EncodingOf both walk the canonical codes through ForEachCode.
 * BitReader::Decode and Bits take symbols and raw bits, which Fill keeps more than 56 bits deep.
 * Place tells which file byte holds the next bit. SkipBlock uses a reader and two decodings to
 * step over one 8x8 block, keeping only the running DC value.
 */
#include "jpeg_huffman.h"

namespace mnx {

namespace {

// Walks the canonical codes of a table; false when the counts claim more
// codes than lengths allow.
template <class Visit>
bool ForEachCode(const HuffmanTable& table, Visit&& visit) {
  // Codes of one length are consecutive, and the next length starts at double the code: counts 0,
  // 2, 1 for lengths 1 to 3 give 00, 01, then 100.
  int code = 0;
  std::size_t k = 0;
  for (int length = 1; length <= 16; ++length) {
    for (int i = 0; i < table.counts[length]; ++i, ++code, ++k) {
      // A code reaching 1 << length cannot fit its length, and k past the symbols means the counts
      // claim more symbols than the list holds.
      if (k >= table.symbols.size() || code >= (1 << length)) return false;
      visit(table.symbols[k], code, length, k);
    }
    code <<= 1;
  }
  return true;
}

int Extend(int value, int size) {
  // A value below half of its size's range is negative: size 3, value 2 gives 2 - 8 + 1 = -5,
  // while value 5 stays 5.
  return value < (1 << (size - 1)) ? value - (1 << size) + 1 : value;
}

}  // namespace

std::optional<HuffmanDecoding> DecodingOf(const HuffmanTable& table) {
  HuffmanDecoding d;
  d.symbols = table.symbols;
  // A maxCode of -1 marks a length with no codes, so Decode's comparison never matches at that
  // length.
  d.maxCode.fill(-1);
  const bool sound = ForEachCode(
      table, [&](std::uint8_t symbol, int code, int length, std::size_t k) {
        if (d.maxCode[length] < 0) {
          d.minCode[length] = code;
          d.first[length] = int(k);
        }
        d.maxCode[length] = code;
        // A short code fills every entry that starts with it, so a 3-bit code fills 64 entries. An
        // entry left 0 means the code is longer.
        if (length <= kFastBits) {
          const int shift = kFastBits - length;
          for (int i = 0; i < (1 << shift); ++i) {
            d.fast[(code << shift) | i] = std::uint16_t(symbol << 8 | length);
          }
        }
      });
  if (!sound || table.symbols.empty()) return std::nullopt;
  return d;
}

HuffmanEncoding EncodingOf(const HuffmanTable& table) {
  HuffmanEncoding e;
  ForEachCode(table,
              [&](std::uint8_t symbol, int code, int length, std::size_t) {
                e.code[symbol] = std::uint16_t(code);
                e.length[symbol] = std::uint8_t(length);
              });
  return e;
}

int BitReader::Decode(const HuffmanDecoding& d) {
  Fill();
  // Fill leaves at least 57 bits, so a peek of up to 16 bits is always backed by bytes, or by the
  // zeros fed in past the end.
  const std::uint16_t fast = d.fast[Peek(kFastBits)];
  if (fast != 0) {
    Drop(fast & 0xFF);
    return fast >> 8;
  }
  for (int length = kFastBits + 1; length <= 16; ++length) {
    const int code = int(Peek(length));
    if (code <= d.maxCode[length]) {
      Drop(length);
      return d.symbols[std::size_t(d.first[length] + code - d.minCode[length])];
    }
  }
  return -1;
}

int BitReader::Bits(int count) {
  if (count == 0) return 0;
  Fill();
  const int value = int(Peek(count));
  Drop(count);
  return value;
}

BitPlace BitReader::Place() {
  Fill();
  // The next bit lies used_ bits into the oldest held byte. Fill runs first so that this byte is
  // loaded.
  return {offsets_[head_], used_};
}

void BitReader::Fill() {
  while (count_ <= 56) {
    std::int64_t offset = -1;
    std::uint8_t value = 0;
    if (!ended_) {
      offset = bytes_.Offset();
      const std::optional<std::uint8_t> next = bytes_.Next();
      ended_ = !next;
      if (next == 0xFF) {
        // A zero after 0xFF is stuffing; anything else is a marker.
        ended_ = bytes_.Next() != 0x00;
      }
      if (ended_) {
        offset = -1;
      } else {
        value = *next;
      }
    }
    // Past a marker or the file's end, zero bytes with offset -1 are added.
    accumulator_ = accumulator_ << 8 | value;
    count_ += 8;
    offsets_[(head_ + held_++) % offsets_.size()] = offset;
  }
}

void BitReader::Drop(int count) {
  count_ -= count;
  used_ += count;
  // Each byte fully taken retires its offset from the ring, so offsets_[head_] stays the byte
  // holding the next bit.
  for (; used_ >= 8; used_ -= 8) {
    head_ = (head_ + 1) % offsets_.size();
    --held_;
  }
}

bool SkipBlock(BitReader& bits, const HuffmanDecoding& dcTable,
               const HuffmanDecoding& acTable, int& dc) {
  const int size = bits.Decode(dcTable);
  // DC sizes above 15 are rejected before Extend and Bits use them.
  if (size < 0 || size > 15) return false;
  if (size > 0) dc += Extend(bits.Bits(size), size);
  for (int k = 1; k < 64;) {
    const int symbol = bits.Decode(acTable);
    if (symbol < 0) return false;
    const int run = symbol >> 4;
    const int acSize = symbol & 15;
    if (acSize > 0) {
      // The run skips that many zeros before the coefficient, whose bits are read and dropped. At
      // k 1, symbol 0x23 moves k to 4 and reads 3 bits.
      k += run + 1;
      bits.Bits(acSize);
    } else if (run == 15) {
      // Run 15 with size 0 stands for sixteen zeros.
      k += 16;
    } else {
      break;
    }
    if (k > 64) return false;
  }
  return true;
}

void BitWriter::Put(std::uint32_t value, int count) {
  // value must fit in count bits, or its higher bits spoil the bits still held. Whole bytes leave
  // from the top of the accumulator.
  accumulator_ = accumulator_ << count | value;
  count_ += count;
  while (count_ >= 8) {
    count_ -= 8;
    const auto byte = std::uint8_t(accumulator_ >> count_);
    out_.push_back(byte);
    if (byte == 0xFF) out_.push_back(0x00);
  }
}

void BitWriter::Pad() {
  // With 3 bits pending, five ones close the byte.
  if (count_ > 0) Put((1u << (8 - count_)) - 1, 8 - count_);
}

}  // namespace mnx
