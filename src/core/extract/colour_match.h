#pragma once

#include <cstddef>
#include <cstdint>

#include "extract/extract_settings.h"
#include "extract/pixels.h"

namespace mnx {

// The colour picked on a curve or marker, the background it is drawn on
// (both 0xAARRGGBB, alpha ignored), and the tolerance (kToleranceRange).
struct ColourRule {
  std::uint32_t colour = 0;
  std::uint32_t background = 0xffffffff;
  double tolerance = kToleranceRange.fallback;
};

// A pixel whose share reaches this is of the colour: the overlay shows it
// and curves and markers are made of such pixels. A one-pixel anti-aliased
// line lying between two pixel rows gives each half, so it stays whole.
inline constexpr float kMatchShare = 0.3f;

// Shares of the picked colour in pixels, each pixel taken as a blend of
// that colour and the background: anti-aliased edges and JPEG blur get the
// part they cover, so centres come out finer than a pixel. A pixel whose
// colour, without its share of background, lies further than the tolerance
// from the picked one (another curve's colour, a grey grid, black text) has
// none, and so has a share below a tenth, which is noise.
class ColourMatch {
 public:
  explicit ColourMatch(const ColourRule& rule);

  float Share(std::uint32_t pixel) const;
  void Shares(const std::uint32_t* pixels, int count, float* out) const;
  // Whether the colour differs from the background at all.
  bool Usable() const { return usable_; }

 private:
  float background_[3];
  float towards_[3];  // colour - background
  float hue_[3];      // a pixel's share is its dot product with this
  float inverseLength2_;
  float tolerance2_;
  bool usable_;
};

// What a click picks: the most common colour around it is the background,
// and the colour is that of the nearest pixel within `reach` that differs
// from it clearly, or of the neighbour that differs more.
struct ColourPick {
  ExtractStatus status = ExtractStatus::kDone;
  std::uint32_t colour = 0;
  std::uint32_t background = 0;
};

ColourPick PickColour(const PixelView& view, CurvePoint click, double reach);

// The overlay: 255 where a pixel of `view` is of the colour, else 0, into
// width x height bytes whose rows lie `maskStride` apart (an Alpha8 or
// Grayscale8 QImage takes it without a copy). Returns how many pixels are
// of the colour, so the panel can tell a tolerance that takes in nearly
// everything.
std::size_t MarkMatches(const PixelView& view, const ColourRule& rule,
                        std::uint8_t* mask, std::ptrdiff_t maskStride);

}  // namespace mnx
