/*
 * Builds the row index of a JPEG in one pass over its entropy-coded data, then serves a synthetic
 * JPEG that starts at an indexed row. Build reads the header and works out the MCUs per row and
 * the rows of blocks. It then skips every block with SkipBlock, recording each row's first bit and
 * the DC values at its start. From copies the header with a smaller height. It writes one row of
 * blocks whose DC differences bring each component to its recorded values, with end-of-block in
 * place of AC data. The Synthetic stream it returns continues with the file's data from that row's
 * first bit.
 */
#include "jpeg_index.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "jpeg_header.h"

namespace mnx {

namespace {

// The bytes of a synthetic JPEG: the file's header with a new height, a
// first row of blocks that sets the DC values, then the file's data from a
// row's first bit, shifted into place.
class Synthetic : public JpegIndex::Stream {
 public:
  // pending_ is declared before writer_, so it already holds the header when writer_ binds to it,
  // and every bit written lands after the header. bytes_ begins at the byte holding the row's
  // first bit.
  Synthetic(int fd, std::vector<std::uint8_t> header, const BitPlace& start)
      : bytes_(fd, start.offset, 1 << 16),
        pending_(std::move(header)),
        writer_(pending_),
        firstBit_(start.bit) {}

  BitWriter& writer() { return writer_; }

  // Serves pending_ first, which From has already filled with the header and the first row, then
  // refills it through Produce. It returns less than size only once the stream has ended.
  std::size_t Fill(std::uint8_t* out, std::size_t size) override {
    std::size_t written = 0;
    while (written < size) {
      if (at_ == pending_.size()) {
        pending_.clear();
        at_ = 0;
        if (!Produce()) break;
      }
      const std::size_t count = std::min(size - written, pending_.size() - at_);
      std::memcpy(out + written, pending_.data() + at_, count);
      at_ += count;
      written += count;
    }
    return written;
  }

 private:
  // Moves another piece of the file's data into pending_.
  bool Produce() {
    if (ended_) return false;
    // Reading at most 65536 file bytes per call keeps pending_ small.
    for (int i = 0; i < (1 << 16) && !ended_; ++i) {
      const std::optional<std::uint8_t> next = bytes_.Next();
      if (!next) {
        Finish();
      } else if (*next == 0xFF && bytes_.Next() != 0x00) {
        Finish();
      } else {
        // Only the first byte is cut: its bits before the row's first bit belong to the row above.
        const int count = 8 - firstBit_;
        writer_.Put(*next & ((1u << count) - 1), count);
        firstBit_ = 0;
      }
    }
    return !pending_.empty();
  }
  void Finish() {
    writer_.Pad();
    // After Pad closes the last byte, an end-of-image marker follows.
    pending_.push_back(0xFF);
    pending_.push_back(0xD9);
    ended_ = true;
  }

  ByteReader bytes_;
  std::vector<std::uint8_t> pending_;
  std::size_t at_ = 0;
  BitWriter writer_;
  int firstBit_;
  bool ended_ = false;
};

// The DC differences that carry the running value from 0 to target over
// the blocks of a row, the largest the table codes first. Nothing when
// the table lacks the codes for it.
class DcPlan {
 public:
  DcPlan(const HuffmanEncoding& encoding, int target)
      : encoding_(encoding), rest_(target) {}
  bool Write(BitWriter& writer) {
    // Once rest_ is 0, each block writes size 0 with no difference bits.
    int size = 0;
    int difference = 0;
    if (rest_ != 0) {
      const int magnitude = std::abs(rest_);
      // Picks the largest size that has a code and whose smallest magnitude, 1 << (s - 1), fits.
      // With a size-9 code, target 300 is one difference of 300. If size 8 is the largest, it
      // becomes 255 and then 45 in the next block.
      for (int s = 15; s >= 1 && size == 0; --s) {
        if (encoding_.length[s] != 0 && (1 << (s - 1)) <= magnitude) size = s;
      }
      if (size == 0) return false;
      difference = std::min(magnitude, (1 << size) - 1) * (rest_ < 0 ? -1 : 1);
      rest_ -= difference;
    }
    if (encoding_.length[size] == 0) return false;
    writer.Put(encoding_.code[size], encoding_.length[size]);
    // A negative difference is written as its ones' complement.
    if (size > 0) {
      // For example, -5 in size 3 becomes -5 + 8 - 1 = 2, bits 010, which Extend reads back as -5.
      writer.Put(std::uint32_t(difference < 0 ? difference + (1 << size) - 1
                                              : difference),
                 size);
    }
    return true;
  }
  bool Done() const { return rest_ == 0; }

 private:
  const HuffmanEncoding& encoding_;
  int rest_;
};

}  // namespace

std::shared_ptr<const JpegIndex> JpegIndex::Build(int fd,
                                                  std::stop_token stop) {
  std::optional<JpegHeader> header = ReadJpegHeader(fd);
  if (!header || header->width <= 0 || header->height <= 0 ||
      header->frame.empty() || header->scan.size() > 4) {
    return nullptr;
  }
  int maxH = 1;
  int maxV = 1;
  for (const JpegHeader::FrameComponent& c : header->frame) {
    if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4) return nullptr;
    maxH = std::max(maxH, c.h);
    maxV = std::max(maxV, c.v);
  }
  auto index = std::make_shared<JpegIndex>();
  int rows = 0;
  if (header->scan.size() == 1) {
    // One component alone: each block is an MCU.
    const JpegHeader::FrameComponent& c =
        header->frame[std::size_t(header->scan[0].first)];
    // The component's own size, counted in blocks. For a 4:2:0 picture 1000 by 600 with a 1x1
    // component, 500 by 300 pixels give 63 blocks a row and 38 rows of 16 picture rows.
    if (maxV % c.v != 0 || maxH % c.h != 0) return nullptr;
    const int width = (header->width * c.h + maxH - 1) / maxH;
    const int height = (header->height * c.v + maxV - 1) / maxV;
    index->mcusPerRow_ = (width + 7) / 8;
    rows = (height + 7) / 8;
    index->rowHeight_ = 8 * maxV / c.v;
  } else {
    // An MCU spans 8 * maxH by 8 * maxV pixels, so 1000 wide with maxH 2 gives 63 MCUs.
    index->rowHeight_ = 8 * maxV;
    index->mcusPerRow_ = (header->width + 8 * maxH - 1) / (8 * maxH);
    rows = (header->height + index->rowHeight_ - 1) / index->rowHeight_;
  }
  std::vector<HuffmanDecoding> dcDecodings;
  std::vector<HuffmanDecoding> acDecodings;
  for (const auto& [frameIndex, component] : header->scan) {
    std::optional<HuffmanDecoding> dc =
        DecodingOf(header->dc[std::size_t(component.dcTable)]);
    std::optional<HuffmanDecoding> ac =
        DecodingOf(header->ac[std::size_t(component.acTable)]);
    if (!dc || !ac) return nullptr;
    dcDecodings.push_back(std::move(*dc));
    acDecodings.push_back(std::move(*ac));
    index->components_.push_back(component);
  }

  BitReader bits(fd, header->dataAt);
  std::array<int, 4> dc{};
  for (int row = 0; row < rows; ++row) {
    // Stop is checked once per row, so it waits at most one row's skipping.
    if (stop.stop_requested()) return nullptr;
    const BitPlace place = bits.Place();
    // The data ended before this row began.
    if (place.offset < 0) break;
    // These are the values the row's first differences add to, and what From must rebuild.
    const std::array<int, 4> dcAtStart = dc;
    bool sound = true;
    for (int mcu = 0; mcu < index->mcusPerRow_ && sound; ++mcu) {
      for (std::size_t c = 0; c < index->components_.size() && sound; ++c) {
        for (int b = 0; b < index->components_[c].blocks && sound; ++b) {
          sound = SkipBlock(bits, dcDecodings[c], acDecodings[c], dc[c]);
        }
      }
    }
    // Damaged data ends the index there, and the rows already found stay.
    if (!sound) break;
    index->starts_.push_back({place, dcAtStart});
  }
  index->header_ = std::move(header->bytes);
  index->heightAt_ = header->heightAt;
  index->height_ = header->height;
  index->dcTables_ = std::move(header->dc);
  index->acTables_ = std::move(header->ac);
  return index;
}

std::unique_ptr<JpegIndex::Stream> JpegIndex::From(int fd, int first) const {
  // Row 0 needs no index, since the file itself starts there.
  if (first < 1 || first >= Rows()) return nullptr;
  std::vector<std::uint8_t> header = header_;
  // One synthetic row plus the rows from first on. With height 600, row height 16 and first 10,
  // this gives 16 + 600 - 160 = 456, stored high byte first.
  const int height = rowHeight_ + height_ - first * rowHeight_;
  header[heightAt_] = std::uint8_t(height >> 8);
  header[heightAt_ + 1] = std::uint8_t(height & 0xFF);
  const Start& start = starts_[std::size_t(first)];
  auto stream = std::make_unique<Synthetic>(fd, std::move(header), start.place);

  // The first row: DC differences that end at the row's running values,
  // and no AC coefficients.
  std::vector<HuffmanEncoding> dcCodes;
  std::vector<HuffmanEncoding> acCodes;
  std::vector<DcPlan> plans;
  for (std::size_t c = 0; c < components_.size(); ++c) {
    dcCodes.push_back(
        EncodingOf(dcTables_[std::size_t(components_[c].dcTable)]));
    acCodes.push_back(
        EncodingOf(acTables_[std::size_t(components_[c].acTable)]));
  }
  // Plans are made only once dcCodes is full, because each plan keeps a reference into it that
  // growing the vector would invalidate.
  for (std::size_t c = 0; c < components_.size(); ++c) {
    plans.emplace_back(dcCodes[c], start.dc[c]);
    // AC symbol 0x00 ends a block, leaving all its AC coefficients zero.
    if (acCodes[c].length[0x00] == 0) return nullptr;  // no end of block
  }
  for (int mcu = 0; mcu < mcusPerRow_; ++mcu) {
    for (std::size_t c = 0; c < components_.size(); ++c) {
      for (int b = 0; b < components_[c].blocks; ++b) {
        // Every block writes a difference in scan order, and the difference is 0 once its
        // component has reached its value.
        if (!plans[c].Write(stream->writer())) return nullptr;
        stream->writer().Put(acCodes[c].code[0x00], acCodes[c].length[0x00]);
      }
    }
  }
  for (const DcPlan& plan : plans) {
    // A row too short to reach a value with the sizes that have codes gives no stream.
    if (!plan.Done()) return nullptr;
  }
  return stream;
}

}  // namespace mnx
