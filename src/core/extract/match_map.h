#pragma once

#include <cstdint>
#include <vector>

#include "extract/colour_match.h"
#include "extract/extract_settings.h"
#include "extract/pixels.h"
#include "extract/share_field.h"

namespace mnx {

// The pixels of the picked colour in an area of a picture too big to hold
// whole, built from full-width bands of the area read one after another
// (the order a JPEG decodes in). It keeps only pixels of the colour, row by
// row, so it costs a few bytes per such pixel and nothing for the rest.
class MatchMap final : public ShareField {
 public:
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  float Share(int x, int y) const override;

 private:
  friend struct MatchMapBuilder;

  struct Run {
    int left;
    int length;
    std::uint32_t offset;  // of its first share in shares_
  };

  int width_ = 0;
  int height_ = 0;
  PixelBox box_;
  std::vector<std::uint32_t> rowRuns_;  // first run of each row, then the end
  std::vector<Run> runs_;
  std::vector<std::uint8_t> shares_;  // 255 is a share of 1
};

struct MatchMapResult {
  ExtractStatus status = ExtractStatus::kDone;
  MatchMap map;
};

// Reads the area's pixels band by band; a cancelled run, a source that
// fails or a colour that takes in most of the area gives an empty map.
MatchMapResult BuildMatchMap(PixelSource& source, const ColourRule& rule,
                             const Area& area, const Progress& progress = {});

}  // namespace mnx
