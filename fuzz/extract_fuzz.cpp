// Curve tracing and marker finding on small pictures with any settings: no
// crash, every point inside the picture and the area, and each run bounded
// (the target runs with a time limit per input).
//
// Input: width and height (1 to 32), tolerance, gap limit, what to run (bit
// 0 markers, bit 1 the picture read in bands, bit 2 points in path order),
// the area's left, top, right and bottom and the click's x and y (each
// byte b is (b - 32) / 4 pixels, so they reach beyond the picture), the
// step and the marker spread; then one byte per pixel: most pick from a
// few chart colours, the rest are shades of their own.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "extract/colour_match.h"
#include "extract/markers.h"
#include "extract/match_map.h"
#include "extract/path_sampling.h"
#include "extract/trace.h"
#include "fuzz_check.h"

namespace {

constexpr std::size_t kHeader = 13;
constexpr std::uint32_t kColours[] = {0xffffffff, 0xffff0000, 0xff1f4fbf,
                                      0xffc8c8c8, 0xff000000, 0xffff8080};

double Place(std::uint8_t b) { return (b - 32) / 4.0; }

void CheckInside(const std::vector<mnx::CurvePoint>& points,
                 const mnx::Area& area, int width, int height) {
  const double left = std::max(std::min(area.left, area.right), 0.0);
  const double right = std::min(std::max(area.left, area.right), double(width));
  const double top = std::max(std::min(area.top, area.bottom), 0.0);
  const double bottom =
      std::min(std::max(area.top, area.bottom), double(height));
  constexpr double kSlack = 1e-9;
  for (const mnx::CurvePoint p : points) {
    FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y));
    FUZZ_CHECK(p.x >= left - kSlack && p.x <= right + kSlack);
    FUZZ_CHECK(p.y >= top - kSlack && p.y <= bottom + kSlack);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < kHeader) return 0;
  const int width = 1 + data[0] % 32, height = 1 + data[1] % 32;
  const double tolerance = data[2];
  const double gapLimit = data[3] % 64;
  const bool markers = data[4] & 1, inBands = data[4] & 2;
  const auto order = data[4] & 4 ? mnx::PointOrder::kPath : mnx::PointOrder::kX;
  const mnx::Area area{Place(data[5]), Place(data[6]), Place(data[7]),
                       Place(data[8])};
  const mnx::CurvePoint click{Place(data[9]), Place(data[10])};
  const double step = 0.5 + data[11] / 8.0;
  const double spread = data[12] / 255.0;

  std::vector<std::uint32_t> pixels(std::size_t(width) * height, kColours[0]);
  for (std::size_t i = 0; i < pixels.size() && kHeader + i < size; ++i) {
    const std::uint8_t b = data[kHeader + i];
    pixels[i] = b < 192 ? kColours[b % 6] : 0xff000000u | b * 0x010307u;
  }
  const mnx::PixelView view{pixels.data(), width, height, width};

  std::vector<std::uint8_t> mask(pixels.size());
  const mnx::ColourPick pick = mnx::PickColour(view, click, 4);
  const mnx::ColourRule rule{pick.colour, pick.background, tolerance};
  const std::size_t marked = mnx::MarkMatches(view, rule, mask.data(), width);
  FUZZ_CHECK(marked <= pixels.size());
  for (const std::uint8_t m : mask) FUZZ_CHECK(m == 0 || m == 255);

  mnx::ViewSource source(view);
  if (markers) {
    mnx::MarkerSettings settings;
    settings.area = area;
    settings.spread = spread;
    const mnx::MarkerResult found =
        mnx::FindMarkers(source, rule, click, settings);
    CheckInside(found.centres, area, width, height);
    FUZZ_CHECK(found.status == mnx::ExtractStatus::kDone ||
               found.centres.empty());
    return 0;
  }

  mnx::MatchMapResult built;
  if (inBands) built = mnx::BuildMatchMap(source, rule, area);
  const mnx::ViewShares whole(view, rule);
  const mnx::ShareField& shares =
      inBands ? static_cast<const mnx::ShareField&>(built.map) : whole;
  const mnx::TraceResult trace =
      mnx::TraceCurve(shares, click, {area, gapLimit, 4});
  FUZZ_CHECK(trace.status == mnx::ExtractStatus::kDone || trace.path.empty());
  CheckInside(trace.path, area, width, height);
  if (trace.path.empty()) return 0;

  CheckInside(mnx::PointsAlongPath(trace.path, step), area, width, height);
  double lo = trace.path.front().x, hi = lo;
  for (const mnx::CurvePoint p : trace.path) {
    lo = std::min(lo, p.x);
    hi = std::max(hi, p.x);
  }
  const auto xs = mnx::StepPositions(lo, hi, step, area.left);
  FUZZ_CHECK(xs.has_value());
  CheckInside(mnx::PointsAtX(trace.path, *xs, order), area, width, height);
  return 0;
}
