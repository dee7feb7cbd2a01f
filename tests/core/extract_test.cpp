// Extraction's outcomes on small pictures made pixel by pixel: what the
// panel reports for input it cannot use, and a picture read in parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "extract/colour_match.h"
#include "extract/markers.h"
#include "extract/match_map.h"
#include "extract/trace.h"

namespace mnx {
namespace {

constexpr std::uint32_t kWhite = 0xffffffff;
constexpr std::uint32_t kRed = 0xffff0000;

// Pixels are stored row by row, white at the start. View hands them out with the width as the row
// stride, and callers of Fill keep their rectangles inside the picture.
struct Picture {
  Picture(int w, int h) : width(w), height(h), pixels(w * h, kWhite) {}
  PixelView View() const { return {pixels.data(), width, height, width}; }
  void Fill(int left, int top, int w, int h, std::uint32_t colour) {
    for (int y = top; y < top + h; ++y) {
      std::fill_n(pixels.begin() + y * width + left, w, colour);
    }
  }
  // A red band 3 px wide along y = 20 + slope x, each pixel blended with
  // the white by how much of it the band covers down its column.
  void Line(double slope = 0.3) {
    for (int x = 0; x < width; ++x) {
      // Worked case for x = 0: centre is 20.15, so rows 17 to 23 are written. Row 18 is covered 19
      // - 18.65 = 0.35 and gets fade lround(255 × 0.65) = 166. Rows 19 and 20 are covered fully,
      // and row 17 is clamped to no cover, which is pure white.
      const double centre = 20 + slope * (x + 0.5);
      const int from = std::max(int(centre) - 3, 0);
      for (int y = from; y < std::min(from + 7, height); ++y) {
        const double cover = std::clamp(
            std::min(y + 1.0, centre + 1.5) - std::max(double(y), centre - 1.5),
            0.0, 1.0);
        const auto fade = std::uint32_t(std::lround(255 * (1 - cover)));
        // Green and blue are lowered together, so full cover gives pure red and no cover gives
        // pure white.
        pixels[y * width + x] = 0xffff0000 | fade << 8 | fade;
      }
    }
  }

  int width, height;
  std::vector<std::uint32_t> pixels;
};

const ColourRule kRedOnWhite{kRed, kWhite};

TEST(PickColour, TellsAPictureOfOneColourFromAClickBesideACurve) {
  Picture picture(60, 60);
  picture.Fill(30, 0, 2, 60, kRed);
  // The red column covers x 30 and 31, so a click at 30.7 lands on it. A click at x 10 is 20
  // pixels away with a reach of 4, and an all-white picture has only one colour.
  const ColourPick onIt = PickColour(picture.View(), {30.7, 10}, 4);
  EXPECT_EQ(onIt.status, ExtractStatus::kDone);
  EXPECT_EQ(onIt.colour, kRed);
  EXPECT_EQ(onIt.background, kWhite);
  EXPECT_EQ(PickColour(picture.View(), {10, 10}, 4).status,
            ExtractStatus::kNothingNearClick);
  EXPECT_EQ(PickColour(Picture(60, 60).View(), {10, 10}, 4).status,
            ExtractStatus::kOneColour);
}

TEST(TraceCurve, SaysWhyItFoundNothing) {
  Picture line(120, 80);
  line.Line();
  Picture field(120, 80);
  field.Fill(10, 10, 100, 60, kRed);
  struct Case {
    const char* name;
    const Picture& picture;
    CurvePoint click;
    Area area;
    ExtractStatus status;
  } cases[] = {
      {"bars not set",
       line,
       {40, 32},
       XRange(50, 50, 80),
       ExtractStatus::kNoArea},
      {"area beside the picture",
       line,
       {40, 32},
       XRange(200, 300, 80),
       ExtractStatus::kNoArea},
      {"click beside the curve",
       line,
       {40, 50},
       XRange(0, 120, 80),
       ExtractStatus::kNothingNearClick},
      {"click outside the area",
       line,
       {40, 32},
       XRange(60, 120, 80),
       ExtractStatus::kNothingNearClick},
      {"click far off the picture",
       line,
       {1e300, -1e300},
       XRange(0, 120, 80),
       ExtractStatus::kNothingNearClick},
      {"colour everywhere",
       field,
       {60, 40},
       XRange(0, 120, 80),
       ExtractStatus::kMatchesEverything},
  };
  // A fresh ViewShares is built for each case, and every failure must leave the path empty.
  for (const Case& c : cases) {
    const ViewShares shares(c.picture.View(), kRedOnWhite);
    const TraceResult result = TraceCurve(shares, c.click, {c.area});
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_TRUE(result.path.empty()) << c.name;
  }
}

TEST(TraceCurve, ACancelledTraceGivesNothing) {
  Picture line(9000, 40);
  line.Line(0);
  const ViewShares shares(line.View(), kRedOnWhite);
  int asked = 0;
  // The callback allows its first call and refuses its second. asked ending at 2 shows that the
  // trace stops at the first refusal.
  const TraceResult result =
      TraceCurve(shares, {100, 20}, {XRange(0, 9000, 40)},
                 [&asked](double) { return ++asked < 2; });
  EXPECT_EQ(result.status, ExtractStatus::kCancelled);
  EXPECT_TRUE(result.path.empty());
  EXPECT_EQ(asked, 2);
}

// Hands out the picture in parts, as the window does for a big one, and
// notes what it was asked for.
class PartsSource final : public PixelSource {
 public:
  explicit PartsSource(const Picture& picture) : picture_(picture) {}
  int Width() const override { return picture_.width; }
  int Height() const override { return picture_.height; }
  // Each request is noted before the rows are copied into part_ with the box width as stride. The
  // view returned stays valid only until the next Read. From row failAt down, an empty view is
  // returned in place of pixels.
  PixelView Read(const PixelBox& box) override {
    asked.push_back(box);
    if (failAt >= 0 && box.top >= failAt) return {};
    part_.clear();
    for (int y = box.top; y < box.top + box.height; ++y) {
      const auto row = picture_.pixels.begin() + y * picture_.width + box.left;
      part_.insert(part_.end(), row, row + box.width);
    }
    return {part_.data(), box.width, box.height, box.width};
  }

  std::vector<PixelBox> asked;
  int failAt = -1;

 private:
  const Picture& picture_;
  std::vector<std::uint32_t> part_;
};

TEST(MatchMap, ATraceFromBandsIsTheTraceOfTheWholePicture) {
  Picture line(400, 300);
  line.Line();
  const Area area{30, 10, 370, 280};
  PartsSource source(line);
  const MatchMapResult built = BuildMatchMap(source, kRedOnWhite, area);
  ASSERT_EQ(built.status, ExtractStatus::kDone);
  // Full-width bands of the area with a margin, top to bottom.
  ASSERT_FALSE(source.asked.empty());
  // Worked margin of 8 pixels: left 30 - 8 = 22, and right 370 + 8 = 378 gives width 356. The
  // bands must follow each other without gaps from 10 - 8 = 2 down to 280 + 8 = 288.
  int next = source.asked.front().top;
  for (const PixelBox& band : source.asked) {
    EXPECT_EQ(band.left, 22);
    EXPECT_EQ(band.width, 356);
    EXPECT_EQ(band.top, next);
    EXPECT_LE(band.height, kBandRows);
    next = band.top + band.height;
  }
  EXPECT_EQ(source.asked.front().top, 2);
  EXPECT_EQ(next, 288);

  const TraceResult fromBands = TraceCurve(built.map, {100, 50}, {area});
  const TraceResult whole =
      TraceCurve(ViewShares(line.View(), kRedOnWhite), {100, 50}, {area});
  ASSERT_EQ(fromBands.status, ExtractStatus::kDone);
  ASSERT_EQ(fromBands.path.size(), whole.path.size());
  for (std::size_t i = 0; i < whole.path.size(); ++i) {
    // Shares are kept to 1/255.
    EXPECT_NEAR(fromBands.path[i].x, whole.path[i].x, 0.01);
    EXPECT_NEAR(fromBands.path[i].y, whole.path[i].y, 0.01);
  }
  // The whole-picture trace must span the area from x 30 to 370 and stay within 0.05 of the line
  // that Line draws.
  EXPECT_NEAR(whole.path.front().x, 30, 1e-9);
  EXPECT_NEAR(whole.path.back().x, 370, 1e-9);
  for (const CurvePoint p : whole.path) {
    EXPECT_NEAR(p.y, 20 + 0.3 * p.x, 0.05);
  }
}

TEST(MatchMap, NothingFromAFailedOrCancelledReadOrAColourEverywhere) {
  Picture line(200, 200);
  line.Line();
  Picture field(200, 200);
  field.Fill(0, 0, 200, 150, kRed);
  const Area area{0, 0, 200, 200};
  PartsSource failing(line);
  // Reads from row 100 on fail, so the lower half of the picture cannot be had.
  failing.failAt = 100;
  EXPECT_EQ(BuildMatchMap(failing, kRedOnWhite, area).status,
            ExtractStatus::kPixelsUnavailable);
  PartsSource source(line);
  const MatchMapResult cancelled = BuildMatchMap(
      source, kRedOnWhite, area, [](double done) { return done < 0.5; });
  EXPECT_EQ(cancelled.status, ExtractStatus::kCancelled);
  EXPECT_EQ(cancelled.map.Width(), 0);
  PartsSource everywhere(field);
  EXPECT_EQ(BuildMatchMap(everywhere, kRedOnWhite, area).status,
            ExtractStatus::kMatchesEverything);
  // source is reused here; the x range from 300 to 400 lies wholly right of the 200-pixel picture.
  EXPECT_EQ(BuildMatchMap(source, kRedOnWhite, XRange(300, 400, 200)).status,
            ExtractStatus::kNoArea);
}

TEST(FindMarkers, SaysWhyItFoundNothing) {
  Picture dots(100, 100);
  dots.Fill(20, 20, 5, 5, kRed);
  dots.Fill(60, 70, 5, 5, kRed);
  Picture field(100, 100);
  field.Fill(0, 0, 100, 80, kRed);
  const Area all{0, 0, 100, 100};
  // Each call builds its own PartsSource, so failAt applies only to that call.
  const auto find = [&](const Picture& picture, CurvePoint click,
                        const Area& area, const Progress& progress = {},
                        int failAt = -1) {
    PartsSource source(picture);
    source.failAt = failAt;
    MarkerSettings settings;
    settings.area = area;
    return FindMarkers(source, kRedOnWhite, click, settings, progress);
  };
  const MarkerResult found = find(dots, {22, 22}, all);
  EXPECT_EQ(found.status, ExtractStatus::kDone);
  EXPECT_EQ(found.centres.size(), 2u);

  EXPECT_EQ(find(dots, {40, 40}, all).status, ExtractStatus::kNothingNearClick);
  EXPECT_EQ(find(dots, {22, 22}, {50, 0, 50, 100}).status,
            ExtractStatus::kNoArea);
  EXPECT_EQ(find(field, {22, 22}, all).status,
            ExtractStatus::kMatchesEverything);
  // Reads from row 64 on fail, which is where the second dot at y 70 lies.
  EXPECT_EQ(find(dots, {22, 22}, all, {}, 64).status,
            ExtractStatus::kPixelsUnavailable);
  const MarkerResult cancelled =
      find(dots, {22, 22}, all, [](double done) { return done < 0.5; });
  EXPECT_EQ(cancelled.status, ExtractStatus::kCancelled);
  EXPECT_TRUE(cancelled.centres.empty());
}

TEST(MarkMatches, MarksThePixelsOfTheColourAndCountsThem) {
  Picture picture(8, 3);
  picture.Fill(2, 1, 3, 1, kRed);
  picture.pixels[5] = 0xffff8080;             // half red: a fringe that counts
  picture.pixels[6] = 0xffffe0e0;             // an eighth: too faint
  picture.pixels[7] = 0xff808080;             // grey
  std::vector<std::uint8_t> mask(4 * 10, 7);  // rows 10 apart
  // Three red pixels and the half-red fringe make 4. Each mask row gets 8 bytes of 0 or 255 at a
  // stride of 10, so bytes 8 and 9 of every row, and all of the fourth row, keep their 7.
  EXPECT_EQ(MarkMatches(picture.View(), kRedOnWhite, mask.data(), 10), 4u);
  const std::vector<std::uint8_t> expected{
      0, 0, 0, 0, 0, 255, 0, 0, 7, 7, 0, 0, 255, 255, 255, 0, 0, 0, 7, 7,
      0, 0, 0, 0, 0, 0,   0, 0, 7, 7, 7, 7, 7,   7,   7,   7, 7, 7, 7, 7};
  EXPECT_EQ(mask, expected);
}

TEST(PixelsIn, TakesThePixelsWhoseCentresLieInTheArea) {
  struct Case {
    const char* name;
    Area area;
    PixelBox box;
  } cases[] = {
      {"centres inside", {2.5, 1.4, 6.5, 3.6}, {2, 1, 5, 3}},
      {"sides reversed", {6.5, 3.6, 2.5, 1.4}, {2, 1, 5, 3}},
      {"cut to the picture", {-5, -5, 50, 50}, {0, 0, 10, 8}},
      {"between two centres", {3.6, 0, 4.4, 8}, {4, 0, 0, 8}},
      {"not a number", {NAN, 0, 5, 5}, {0, 0, 0, 5}},
  };
  for (const Case& c : cases) {
    // Worked case: pixel x is taken when x + 0.5 lies from 2.5 to 6.5 inclusive, giving 2 to 6, so
    // width 5. Likewise y runs from 1 to 3. No centre lies between 3.6 and 4.4, which gives width
    // 0 at 4.
    const PixelBox box = PixelsIn(c.area, 10, 8);
    EXPECT_EQ(box.left, c.box.left) << c.name;
    EXPECT_EQ(box.top, c.box.top) << c.name;
    EXPECT_EQ(box.width, c.box.width) << c.name;
    EXPECT_EQ(box.height, c.box.height) << c.name;
  }
}

TEST(Within, KeepsASettingInItsRange) {
  // Values beyond a range are clamped to its ends, values inside pass unchanged, and NaN gives the
  // range's fallback.
  EXPECT_EQ(Within(kToleranceRange, 300), 255);
  EXPECT_EQ(Within(kGapLimitRange, -4), 0);
  EXPECT_EQ(Within(kPixelStepRange, 2.5), 2.5);
  EXPECT_EQ(Within(kReachRange, std::nan("")), kReachRange.fallback);
}

}  // namespace
}  // namespace mnx
