/*
 * Finds the markers that are alike to the clicked one within the area. It reads the area in bands
 * of kBandRows rows, turns each row into shares with ColourMatch and feeds them to BlobScan, whose
 * Finish gives the blobs and the one at the click. Each blob is compared by weight with the
 * clicked one: alike ones give their centre, ones about twice as heavy are split into two centres,
 * and heavier ones are counted as clumps.
 */
#include "extract/markers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "extract/blob_scan.h"

namespace mnx {

MarkerResult FindMarkers(PixelSource& source, const ColourRule& rule,
                         CurvePoint click, const MarkerSettings& settings,
                         const Progress& progress) {
  MarkerResult result;
  // Every failure drops the centres and counts found so far and keeps only the status.
  const auto fail = [&result](ExtractStatus status) {
    result = MarkerResult();
    result.status = status;
    return result;
  };
  const PixelBox box = PixelsIn(settings.area, source.Width(), source.Height());
  if (box.Empty()) return fail(ExtractStatus::kNoArea);
  if (!std::isfinite(click.x) || !std::isfinite(click.y)) {
    return fail(ExtractStatus::kNothingNearClick);
  }

  const ColourMatch match(rule);
  BlobScan scan(click, Within(kReachRange, settings.reach));
  std::vector<float> shares(box.width);
  for (int top = box.top; top < box.top + box.height; top += kBandRows) {
    // Progress gets the share of area rows read before each band.
    if (progress && !progress(double(top - box.top) / box.height)) {
      return fail(ExtractStatus::kCancelled);
    }
    const int rows = std::min(kBandRows, box.top + box.height - top);
    const PixelView band = source.Read({box.left, top, box.width, rows});
    // A band of any other size than the one asked for counts as unreadable, since shares is sized
    // for box.width.
    if (band.Empty() || band.width != box.width || band.height != rows) {
      return fail(ExtractStatus::kPixelsUnavailable);
    }
    for (int y = 0; y < rows; ++y) {
      match.Shares(band.Row(y), box.width, shares.data());
      scan.Row(shares.data(), top + y, box.left, box.width);
    }
    // Checked after each band, so a noisy colour stops the reading early.
    if (scan.TooMany()) return fail(ExtractStatus::kMatchesEverything);
  }

  int seed = -1;
  const std::vector<Blob> blobs = scan.Finish(seed);
  if (seed < 0) return fail(ExtractStatus::kNothingNearClick);
  const long matched =
      std::accumulate(blobs.begin(), blobs.end(), 0L,
                      [](long sum, const Blob& b) { return sum + b.of; });
  // More than half of the area being of the colour fails. For example, a 100x100 area fails with
  // 5001 matched pixels.
  if (matched * 2 > long(box.width) * box.height) {
    return fail(ExtractStatus::kMatchesEverything);
  }

  const Blob& one = blobs[seed];
  const double spread = Within(kMarkerSpreadRange, settings.spread);
  // Sizes compare by what the blobs cover, which anti-aliasing keeps the
  // same wherever a marker lies on the pixels.
  const double smallest = one.w / (1 + spread);
  // For example, spread 0.5 and one.w 20 give the range 13.3 to 30.
  const double largest = one.w * (1 + spread);
  for (const Blob& blob : blobs) {
    if (blob.w < smallest) continue;
    if (blob.w <= largest) {
      result.centres.push_back(blob.Centre());
      continue;
    }
    // For example, with one.w 20 a blob of weight 45 rounds to 2 and is split, while one of weight
    // 55 rounds to 3 and becomes a clump.
    const long markers = std::max(2L, std::lround(blob.w / one.w));
    if (markers > 2) {
      ++result.clumps;
      result.markersInClumps += int(markers);
      continue;
    }
    // Two alike shapes side by side spread along the line through them by
    // one shape's spread plus the square of half their distance.
    const CurvePoint axis = blob.LongAxis();
    // This is clamped at 0 for a blob spread less along the axis than the clicked one.
    const double half =
        std::sqrt(std::max(0.0, blob.Variance(axis) - one.Variance(axis)));
    const CurvePoint c = blob.Centre();
    // Each within the blob's pixels, whatever shape it has.
    const auto inBlob = [&blob](double x, double y) {
      return CurvePoint{std::clamp(x, blob.left + 0.5, blob.right + 0.5),
                        std::clamp(y, blob.top + 0.5, blob.bottom + 0.5)};
    };
    result.centres.push_back(inBlob(c.x - half * axis.x, c.y - half * axis.y));
    result.centres.push_back(inBlob(c.x + half * axis.x, c.y + half * axis.y));
    ++result.splitPairs;
  }
  // The centres are sorted by x, then by y.
  std::sort(result.centres.begin(), result.centres.end(),
            [](CurvePoint a, CurvePoint b) {
              return a.x < b.x || (a.x == b.x && a.y < b.y);
            });
  return result;
}

}  // namespace mnx
