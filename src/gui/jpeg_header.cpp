/*
 * Reads a JPEG's markers from a file descriptor up to its first start-of-scan and keeps every byte
 * read in header.bytes. Along the way it collects the frame's size and components, the Huffman
 * tables and the scan's components with their tables. It returns nothing unless the frame is an
 * 8-bit sequential Huffman one (SOF0 or SOF1), any restart interval is zero and the scan covers
 * every component. dataAt gives the offset where the coded data begins.
 */
#include "jpeg_header.h"

#include <algorithm>

namespace mnx {

namespace {

// A DHT segment can hold several tables one after another: a class/slot byte, 16 code counts, then
// the symbols. For counts summing to 12, a table takes 17 + 12 = 29 bytes. Class 0 goes to dc and
// class 1 to ac, and a later table with the same class and slot replaces the earlier one.
bool ReadTables(const std::vector<std::uint8_t>& segment, JpegHeader& header) {
  for (std::size_t at = 0; at < segment.size();) {
    const int kind = segment[at] >> 4;
    const int slot = segment[at] & 15;
    // Refused when the class is above 1, the slot above 3, or fewer than 17 bytes remain for the
    // class byte and counts.
    if (kind > 1 || slot > 3 || at + 17 > segment.size()) return false;
    HuffmanTable table;
    std::size_t symbols = 0;
    for (int length = 1; length <= 16; ++length) {
      table.counts[length] = segment[at + std::size_t(length)];
      symbols += table.counts[length];
    }
    at += 17;
    if (symbols > 256 || at + symbols > segment.size()) return false;
    table.symbols.assign(segment.begin() + std::ptrdiff_t(at),
                         segment.begin() + std::ptrdiff_t(at + symbols));
    at += symbols;
    (kind == 0 ? header.dc : header.ac)[std::size_t(slot)] = std::move(table);
  }
  return true;
}

}  // namespace

std::optional<JpegHeader> ReadJpegHeader(int fd) {
  ByteReader in(fd, 0, 1 << 16);
  JpegHeader header;
  // Every byte passes through here, so header.bytes holds the file exactly as read, up to the end
  // of the scan header.
  const auto next = [&]() -> std::optional<std::uint8_t> {
    const std::optional<std::uint8_t> byte = in.Next();
    if (byte) header.bytes.push_back(*byte);
    return byte;
  };
  // The file must start with FF D8.
  if (next() != 0xFF || next() != 0xD8) return std::nullopt;
  for (;;) {
    if (next() != 0xFF) return std::nullopt;
    std::optional<std::uint8_t> marker = next();
    while (marker == 0xFF) marker = next();
    // Reaching the end of the file or FF D9 before any scan means there is no usable header.
    if (!marker || *marker == 0xD9) return std::nullopt;
    // The marker 01, the restart markers D0 to D7 and D8 carry no length and are passed over.
    if (*marker == 0x01 || (*marker >= 0xD0 && *marker <= 0xD8)) continue;
    const std::optional<std::uint8_t> high = next();
    const std::optional<std::uint8_t> low = next();
    // The length counts its own two bytes, so below 2 is invalid. A length of 0x0011 leaves 15
    // segment bytes.
    if (!high || !low || (*high << 8 | *low) < 2) return std::nullopt;
    // start is the offset in bytes of the segment's first byte after the length. With the
    // precision byte first, start + 1 is where the height's high byte sits.
    const std::size_t start = header.bytes.size();
    std::vector<std::uint8_t> segment(std::size_t(*high << 8 | *low) - 2);
    for (std::uint8_t& byte : segment) {
      const std::optional<std::uint8_t> b = next();
      if (!b) return std::nullopt;
      byte = *b;
    }
    // Reads the big-endian 16-bit value at position at, or -1 when both bytes are not inside the
    // segment.
    const auto word = [&](std::size_t at) {
      return at + 1 < segment.size() ? segment[at] << 8 | segment[at + 1] : -1;
    };
    switch (*marker) {
      case 0xC0:
      case 0xC1: {
        // Only 8-bit precision is taken. After the 5-byte start come 3 bytes per component: id,
        // sampling (h in the high nibble, v in the low) and a table byte.
        if (segment.size() < 6 || segment[0] != 8) return std::nullopt;
        header.heightAt = start + 1;
        header.height = word(1);
        header.width = word(3);
        const std::size_t count = segment[5];
        if (segment.size() < 6 + 3 * count || count == 0) return std::nullopt;
        for (std::size_t i = 0; i < count; ++i) {
          const std::uint8_t sampling = segment[7 + 3 * i];
          header.frame.push_back(
              {segment[6 + 3 * i], sampling >> 4, sampling & 15});
        }
        break;
      }
      case 0xC4:
        if (!ReadTables(segment, header)) return std::nullopt;
        break;
      case 0xDD:
        // A restart interval other than zero is refused.
        if (word(0) != 0) return std::nullopt;
        break;
      case 0xDA: {
        const std::size_t count = segment.empty() ? 0 : segment[0];
        // The scan must list as many components as the frame has, so only a scan covering all
        // components is taken.
        if (count != header.frame.size() || segment.size() < 1 + 2 * count) {
          return std::nullopt;
        }
        for (std::size_t i = 0; i < count; ++i) {
          const auto found =
              std::find_if(header.frame.begin(), header.frame.end(),
                           [&](const JpegHeader::FrameComponent& c) {
                             return c.id == segment[1 + 2 * i];
                           });
          if (found == header.frame.end()) return std::nullopt;
          const JpegHeader::FrameComponent& c = *found;
          // The high nibble picks the DC table and the low one the AC table, each 0 to 3. A scan
          // of one component uses 1 block per unit, otherwise h × v, so 4 for h = 2, v = 2.
          if ((segment[2 + 2 * i] >> 4) > 3 || (segment[2 + 2 * i] & 15) > 3) {
            return std::nullopt;
          }
          header.scan.push_back(
              {int(found - header.frame.begin()),
               {count == 1 ? 1 : c.h * c.v, segment[2 + 2 * i] >> 4,
                segment[2 + 2 * i] & 15}});
        }
        // The reader stands just past the scan header, where the coded data begins.
        header.dataAt = in.Offset();
        return header;
      }
      default:
        // Progressive, lossless, hierarchical or arithmetic-coded frames.
        if (*marker >= 0xC2 && *marker <= 0xCF) return std::nullopt;
        // Every other marker, such as APPn, DQT or COM, is skipped after its bytes have been
        // recorded.
        break;
    }
  }
}

}  // namespace mnx
