#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "jpeg_huffman.h"

namespace mnx {

// A component as the scan codes it: its blocks in one MCU and its tables.
struct ScanComponent {
  int blocks = 1;
  int dcTable = 0;
  int acTable = 0;
};

// What indexing a JPEG's rows needs of its header, read up to its first
// scan.
struct JpegHeader {
  std::vector<std::uint8_t> bytes;  // the file up to the scan's data
  std::size_t heightAt = 0;         // where the height lies in bytes
  int width = 0;
  int height = 0;
  struct FrameComponent {
    int id = 0;
    int h = 1;
    int v = 1;
  };
  std::vector<FrameComponent> frame;
  // In the scan's order, each with its index in frame.
  std::vector<std::pair<int, ScanComponent>> scan;
  std::array<HuffmanTable, 4> dc{};
  std::array<HuffmanTable, 4> ac{};
  std::int64_t dataAt = 0;  // where the scan's data starts in the file
};

// The header of the JPEG file open at fd. Nothing for a JPEG other than a
// sequential 8-bit Huffman-coded one without restart markers, or for a
// damaged header.
std::optional<JpegHeader> ReadJpegHeader(int fd);

}  // namespace mnx
