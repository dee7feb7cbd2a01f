/*
 * Builds a sparse map of the picked colour's share of each pixel in an area widened by a margin,
 * and answers share queries from it. The source is read in full-width bands of kBandRows rows, top
 * to bottom. Each row's nonzero shares become runs: rowRuns_ holds each row's first run index plus
 * a final end entry, and each Run points at its bytes in shares_. Share binary-searches one row's
 * runs. The builder leaves an empty map when it is cancelled, when the source fails, or when the
 * colour covers too much.
 */
#include "extract/match_map.h"

#include <algorithm>
#include <cmath>

namespace mnx {

namespace {

// What the map may hold before the colour counts as taking in everything:
// far more than the curves of any chart, far less than the picture.
constexpr std::size_t kMaxBytes = 32u << 20;
// Pixels kept beyond the area, so a curve's cut at its edge is whole.
constexpr int kMargin = 8;

// Grows the box by kMargin on each side, clipped to the picture. For example, left 3 and width 10
// in a picture 12 wide give left max(-5, 0) = 0 and width min(21, 12) - 0 = 12.
PixelBox Widened(const PixelBox& box, int width, int height) {
  if (box.Empty()) return box;
  const int left = std::max(box.left - kMargin, 0);
  const int top = std::max(box.top - kMargin, 0);
  return {left, top, std::min(box.left + box.width + kMargin, width) - left,
          std::min(box.top + box.height + kMargin, height) - top};
}

}  // namespace

float MatchMap::Share(int x, int y) const {
  const int row = y - box_.top;
  if (row < 0 || row >= box_.height) return 0;
  const auto first = runs_.begin() + rowRuns_[row];
  const auto end = runs_.begin() + rowRuns_[row + 1];
  // Runs in a row are pushed left to right and never overlap, so the run before the first one
  // starting right of x is the only one that can hold x.
  const auto after = std::upper_bound(
      first, end, x, [](int v, const Run& run) { return v < run.left; });
  if (after == first) return 0;
  const Run& run = *(after - 1);
  if (x >= run.left + run.length) return 0;
  return shares_[run.offset + (x - run.left)] * (1.0f / 255);
}

struct MatchMapBuilder {
  static MatchMapResult Build(PixelSource& source, const ColourRule& rule,
                              const Area& area, const Progress& progress) {
    MatchMapResult result;
    MatchMap& map = result.map;
    map.width_ = source.Width();
    map.height_ = source.Height();
    map.box_ = Widened(PixelsIn(area, map.width_, map.height_), map.width_,
                       map.height_);
    const PixelBox box = map.box_;
    if (box.Empty()) return Fail(result, ExtractStatus::kNoArea);

    const ColourMatch match(rule);
    std::vector<float> shares(box.width);
    std::size_t matched = 0;
    map.rowRuns_.reserve(box.height + 1);
    // Row r's runs are [rowRuns_[r], rowRuns_[r + 1]); each row pushes its start before its runs.
    for (int top = box.top; top < box.top + box.height; top += kBandRows) {
      if (progress && !progress(double(top - box.top) / box.height)) {
        return Fail(result, ExtractStatus::kCancelled);
      }
      const int rows = std::min(kBandRows, box.top + box.height - top);
      const PixelView band = source.Read({box.left, top, box.width, rows});
      // A view of any other size would misalign the rows, so it counts as a failed source.
      if (band.Empty() || band.width != box.width || band.height != rows) {
        return Fail(result, ExtractStatus::kPixelsUnavailable);
      }
      for (int y = 0; y < rows; ++y) {
        map.rowRuns_.push_back(std::uint32_t(map.runs_.size()));
        match.Shares(band.Row(y), box.width, shares.data());
        for (int x = 0; x < box.width;) {
          if (shares[x] == 0) {
            ++x;
            continue;
          }
          MatchMap::Run run{box.left + x, 0, std::uint32_t(map.shares_.size())};
          for (; x < box.width && shares[x] > 0; ++x, ++run.length) {
            // A share below 1/510 is stored as 0 but still lengthens the run.
            map.shares_.push_back(std::uint8_t(std::lround(shares[x] * 255)));
            matched += shares[x] >= kMatchShare;
          }
          map.runs_.push_back(run);
        }
        // This is checked after every row, so a colour covering much of a huge area stops before
        // the rest is read.
        if (map.shares_.size() + map.runs_.size() * sizeof(MatchMap::Run) >
            kMaxBytes) {
          return Fail(result, ExtractStatus::kMatchesEverything);
        }
      }
    }
    // Closes the last row's run range.
    map.rowRuns_.push_back(std::uint32_t(map.runs_.size()));
    // More than half the box at kMatchShare or above fails: a 100 x 100 box fails above 5000
    // matched pixels.
    if (matched * 2 > std::size_t(box.width) * box.height) {
      return Fail(result, ExtractStatus::kMatchesEverything);
    }
    return result;
  }

  static MatchMapResult& Fail(MatchMapResult& result, ExtractStatus status) {
    result.status = status;
    // Drops any rows already built, so a failure always carries an empty map.
    result.map = MatchMap();
    return result;
  }
};

MatchMapResult BuildMatchMap(PixelSource& source, const ColourRule& rule,
                             const Area& area, const Progress& progress) {
  return MatchMapBuilder::Build(source, rule, area, progress);
}

}  // namespace mnx
