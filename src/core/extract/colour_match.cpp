#include "extract/colour_match.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace mnx {

namespace {

// Below this a share is noise: JPEG noise on the background gives about a
// thirtieth.
constexpr float kShareFloor = 0.02f;
// A colour at least this far from grey, seen from the background, has its
// share measured by its hue alone.
constexpr int kColourful = 50;
// Colours nearer than this RGB distance are one colour to the picker, so a
// click beside a curve on a noisy JPEG picks nothing.
constexpr int kDistinct = 40;

int Red(std::uint32_t p) { return (p >> 16) & 0xff; }
int Green(std::uint32_t p) { return (p >> 8) & 0xff; }
int Blue(std::uint32_t p) { return p & 0xff; }

int Distance2(std::uint32_t a, std::uint32_t b) {
  const int r = Red(a) - Red(b), g = Green(a) - Green(b),
            bl = Blue(a) - Blue(b);
  return r * r + g * g + bl * bl;
}

}  // namespace

ColourMatch::ColourMatch(const ColourRule& rule) {
  const std::uint32_t c = rule.colour, b = rule.background;
  background_[0] = float(Red(b));
  background_[1] = float(Green(b));
  background_[2] = float(Blue(b));
  towards_[0] = float(Red(c) - Red(b));
  towards_[1] = float(Green(c) - Green(b));
  towards_[2] = float(Blue(c) - Blue(b));
  const int length2 = Distance2(c, b);
  usable_ = length2 > 0;
  inverseLength2_ = usable_ ? 1.0f / float(length2) : 0;
  // The share of a colourful colour is measured across the greys, so a
  // grey grid line under a curve's fringe does not count as the curve.
  const float grey = (towards_[0] + towards_[1] + towards_[2]) / 3;
  float hue2 = 0;
  for (int k = 0; k < 3; ++k) {
    hue_[k] = towards_[k] - grey;
    hue2 += hue_[k] * hue_[k];
  }
  if (hue2 >= kColourful * kColourful) {
    for (float& h : hue_) h /= hue2;
  } else {
    for (int k = 0; k < 3; ++k) hue_[k] = towards_[k] * inverseLength2_;
  }
  const double tolerance = Within(kToleranceRange, rule.tolerance);
  tolerance2_ = float(tolerance * tolerance);
}

float ColourMatch::Share(std::uint32_t pixel) const {
  float out;
  Shares(&pixel, 1, &out);
  return out;
}

void ColourMatch::Shares(const std::uint32_t* pixels, int count,
                         float* out) const {
  // Selects, no branches, so the compiler does several pixels at once: the
  // overlay follows a slider over a screenful of them.
  const float b0 = background_[0], b1 = background_[1], b2 = background_[2];
  const float v0 = towards_[0], v1 = towards_[1], v2 = towards_[2];
  const float h0 = hue_[0], h1 = hue_[1], h2 = hue_[2];
  const float inverse = inverseLength2_;
  const float tolerance2 = tolerance2_;
  for (int i = 0; i < count; ++i) {
    // Through a signed integer, which converts to float a few at a time.
    const std::int32_t p = std::int32_t(pixels[i] & 0xffffff);
    const float u0 = float(p >> 16) - b0;
    const float u1 = float((p >> 8) & 0xff) - b1;
    const float u2 = float(p & 0xff) - b2;
    const float dot = u0 * v0 + u1 * v1 + u2 * v2;
    const float uu = u0 * u0 + u1 * u1 + u2 * u2;
    const float t = dot * inverse;
    // Squared distance from the line through the background and the
    // colour, which goes on beyond the colour: a click on a line's fringe
    // picks a lighter colour than its core.
    const float beside = uu - dot * t;
    const float along = t < 1 ? t : 1;
    const float hue = u0 * h0 + u1 * h1 + u2 * h2;
    const float share = hue < 1 ? hue : 1;
    // What remains of the pixel once its blend with the background is taken
    // out must lie within the tolerance of the colour: a light grey is a
    // little of any dark colour, but what it would be without the white is
    // grey.
    const float within = beside <= tolerance2 * along * along ? share : 0.0f;
    out[i] = share >= kShareFloor ? within : 0.0f;
  }
}

namespace {

// The most common colour of the box, counted in coarse bins so noise falls
// together, as the mean of its bin.
std::uint32_t CommonColour(const PixelView& view, int x0, int y0, int x1,
                           int y1) {
  std::vector<std::uint16_t> counts(4096, 0);
  int best = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t p = view.Row(y)[x];
      const int bin = (Red(p) >> 4) << 8 | (Green(p) >> 4) << 4 | Blue(p) >> 4;
      if (++counts[bin] > counts[best]) best = bin;
    }
  }
  std::array<long, 3> sum{0, 0, 0};
  long n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t p = view.Row(y)[x];
      const int bin = (Red(p) >> 4) << 8 | (Green(p) >> 4) << 4 | Blue(p) >> 4;
      if (bin != best) continue;
      sum[0] += Red(p);
      sum[1] += Green(p);
      sum[2] += Blue(p);
      ++n;
    }
  }
  const auto mean = [n](long s) { return std::uint32_t((s + n / 2) / n); };
  return 0xff000000u | mean(sum[0]) << 16 | mean(sum[1]) << 8 | mean(sum[2]);
}

}  // namespace

ColourPick PickColour(const PixelView& view, CurvePoint click, double reach) {
  ColourPick pick;
  if (view.Empty() || !std::isfinite(click.x) || !std::isfinite(click.y)) {
    pick.status = ExtractStatus::kNothingNearClick;
    return pick;
  }
  reach = Within(kReachRange, reach);
  const int cx = int(std::clamp(std::floor(click.x), 0.0, view.width - 1.0));
  const int cy = int(std::clamp(std::floor(click.y), 0.0, view.height - 1.0));
  // Wide enough that a thick line or a big marker is not the most common
  // colour around a click on it.
  const int around = 24 + int(reach);
  pick.background =
      CommonColour(view, std::max(cx - around, 0), std::max(cy - around, 0),
                   std::min(cx + around + 1, view.width),
                   std::min(cy + around + 1, view.height));

  // What lies nearest to the click, and of that the pixel most unlike the
  // background next to it: the core of an anti-aliased line, not its
  // fringe, and not another curve that passes close by.
  const int r = int(std::ceil(reach));
  const int distinct = kDistinct * kDistinct;
  double nearest = reach * reach;
  int nx = -1, ny = -1;
  for (int y = std::max(cy - r, 0); y <= std::min(cy + r, view.height - 1);
       ++y) {
    for (int x = std::max(cx - r, 0); x <= std::min(cx + r, view.width - 1);
         ++x) {
      const double dx = x + 0.5 - click.x, dy = y + 0.5 - click.y;
      if (dx * dx + dy * dy <= nearest &&
          Distance2(view.Row(y)[x], pick.background) >= distinct) {
        nearest = dx * dx + dy * dy;
        nx = x;
        ny = y;
      }
    }
  }
  if (nx >= 0) {
    int farthest = -1;
    for (int y = std::max(ny - 1, 0); y <= std::min(ny + 1, view.height - 1);
         ++y) {
      for (int x = std::max(nx - 1, 0); x <= std::min(nx + 1, view.width - 1);
           ++x) {
        const int d = Distance2(view.Row(y)[x], pick.background);
        if (d > farthest) {
          farthest = d;
          pick.colour = view.Row(y)[x] | 0xff000000u;
        }
      }
    }
    return pick;
  }

  pick.status = ExtractStatus::kOneColour;
  for (int y = 0; y < view.height && pick.status == ExtractStatus::kOneColour;
       ++y) {
    for (int x = 0; x < view.width; ++x) {
      if (Distance2(view.Row(y)[x], pick.background) >= kDistinct * kDistinct) {
        pick.status = ExtractStatus::kNothingNearClick;
        break;
      }
    }
  }
  return pick;
}

std::size_t MarkMatches(const PixelView& view, const ColourRule& rule,
                        std::uint8_t* mask, std::ptrdiff_t maskStride) {
  if (view.Empty() || !mask) return 0;
  const ColourMatch match(rule);
  const int width = view.width;  // the mask's bytes could alias it
  std::vector<float> shares(width);
  std::size_t count = 0;
  for (int y = 0; y < view.height; ++y) {
    match.Shares(view.Row(y), width, shares.data());
    std::uint8_t* out = mask + y * maskStride;
    int of = 0;
    for (int x = 0; x < width; ++x) {
      out[x] = shares[x] >= kMatchShare ? 255 : 0;
      of += out[x] & 1;
    }
    count += std::size_t(of);
  }
  return count;
}

}  // namespace mnx
