#include "extract/trace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "extract/colour_match.h"
#include "extract/curve_cut.h"
#include "extract/trace_steps.h"

namespace mnx {

namespace {

// Points behind the last one that give the direction ahead: enough to
// steady it against a pixel's noise, few enough to follow a bend.
constexpr int kLookBack = 6;
// How much of the gap bridged so far widens the search for the curve
// beyond it: the direction is known to about a tenth of a pixel per pixel.
constexpr double kGapWidening = 0.15;
// A click whose surroundings are mostly the colour is no click on a curve.
constexpr double kMostly = 0.6;
constexpr double kWidest = 50;
// Steps closer than this have no gap between them.
constexpr double kNoGap = 2.5;
// The trace remembers where it went in cells of this many pixels a side,
// so a second pass along its own stretch finds it.
constexpr int kCell = 2;
// Steps after which a cell entered again is entered a second time.
constexpr long kRevisit = 16;

CurvePoint Minus(CurvePoint a, CurvePoint b) { return {a.x - b.x, a.y - b.y}; }
double Dot(CurvePoint a, CurvePoint b) { return a.x * b.x + a.y * b.y; }
double Length(CurvePoint a) { return std::hypot(a.x, a.y); }
CurvePoint Unit(CurvePoint a) {
  const double length = Length(a);
  return length > 0 ? CurvePoint{a.x / length, a.y / length} : CurvePoint{1, 0};
}

// The area's part on the picture, its sides in order.
Area OnPicture(const Area& area, int width, int height) {
  return {std::max(std::min(area.left, area.right), 0.0),
          std::max(std::min(area.top, area.bottom), 0.0),
          std::min(std::max(area.left, area.right), double(width)),
          std::min(std::max(area.top, area.bottom), double(height))};
}

bool Inside(const Area& area, CurvePoint p) {
  return p.x >= area.left && p.x <= area.right && p.y >= area.top &&
         p.y <= area.bottom;
}

// Where the way from `inside` to `outside` crosses the area's edge.
TraceStep OnEdge(const Area& area, CurvePoint inside, CurvePoint outside) {
  double t = 1;
  EdgeSide side = EdgeSide::kLeftOrRight;
  const auto limit = [&](double from, double to, double lo, double hi,
                         EdgeSide on) {
    for (const double bound : {lo, hi}) {
      if ((to < lo && bound == lo) || (to > hi && bound == hi)) {
        const double at = (bound - from) / (to - from);
        if (at <= t) {
          t = at;
          side = on;
        }
      }
    }
  };
  limit(inside.x, outside.x, area.left, area.right, EdgeSide::kLeftOrRight);
  limit(inside.y, outside.y, area.top, area.bottom, EdgeSide::kTopOrBottom);
  TraceStep step;
  step.point = {inside.x + t * (outside.x - inside.x),
                inside.y + t * (outside.y - inside.y)};
  step.edge = side;
  return step;
}

// One way from the start, step after step.
struct Walk {
  std::vector<TraceStep> steps;
  TraceEnd end = TraceEnd::kCurveEnds;
  bool aroundToStart = false;  // a closed curve, back at the start
};

class Tracer {
 public:
  Tracer(const ShareField& shares, const TraceSettings& settings,
         const Progress& progress)
      : shares_(shares),
        area_(OnPicture(settings.area, shares.Width(), shares.Height())),
        box_(PixelsIn(settings.area, shares.Width(), shares.Height())),
        gapLimit_(Within(kGapLimitRange, settings.gapLimit)),
        reach_(Within(kReachRange, settings.reach)),
        progress_(progress),
        // A curve never enters a cell twice along its way, and so can be no
        // longer than there are cells.
        stepLimit_(long(box_.width) * box_.height / (kCell * kCell) +
                   8L * (box_.width + box_.height) + 64) {}

  TraceResult Run(CurvePoint click);

 private:
  struct Start {
    TraceStep step;
    CurvePoint direction;
    double width = 1;
  };

  ExtractStatus FindStart(CurvePoint click, Start& start) const;
  // False when cancelled.
  bool WalkFrom(const Start& start, CurvePoint direction, bool mayClose,
                Walk& walk);
  bool Of(int x, int y) const { return shares_.Share(x, y) >= kMatchShare; }
  // Whether the trace goes along a stretch it went along before (either
  // way); crossing one is no such thing.
  bool Retraces(CurvePoint p, CurvePoint direction);

  const ShareField& shares_;
  Area area_;
  PixelBox box_;
  double gapLimit_;
  double reach_;
  const Progress& progress_;
  long stepLimit_;
  long steps_ = 0;
  struct Visit {
    long step;
    CurvePoint direction;
  };
  std::unordered_map<std::int64_t, Visit> visited_;
};

bool Tracer::Retraces(CurvePoint p, CurvePoint direction) {
  const std::int64_t cell =
      std::int64_t(p.y / kCell) * (shares_.Width() / kCell + 1) +
      std::int64_t(p.x / kCell);
  const auto [visit, first] =
      visited_.try_emplace(cell, Visit{steps_, direction});
  if (first) return false;
  if (steps_ - visit->second.step > kRevisit &&
      std::abs(Dot(direction, visit->second.direction)) > 0.7) {
    return true;
  }
  visit->second = {steps_, direction};
  return false;
}

ExtractStatus Tracer::FindStart(CurvePoint click, Start& start) const {
  // The pixel of the colour nearest to the click.
  const int r = int(std::ceil(reach_));
  const auto near = [r](double v, int size) {
    return int(std::clamp(std::floor(v), -2.0 * r, size + 2.0 * r));
  };
  const int cx = near(click.x, shares_.Width());
  const int cy = near(click.y, shares_.Height());
  const int right = box_.left + box_.width - 1;
  const int bottom = box_.top + box_.height - 1;
  double nearest = reach_ * reach_;
  int sx = -1, sy = -1;
  for (int y = std::max(cy - r, box_.top); y <= std::min(cy + r, bottom); ++y) {
    for (int x = std::max(cx - r, box_.left); x <= std::min(cx + r, right);
         ++x) {
      const double dx = x + 0.5 - click.x, dy = y + 0.5 - click.y;
      if (dx * dx + dy * dy <= nearest && Of(x, y)) {
        nearest = dx * dx + dy * dy;
        sx = x;
        sy = y;
      }
    }
  }
  if (sx < 0) return ExtractStatus::kNothingNearClick;

  // The curve's direction and width there, from the spread of the colour
  // around it; a wider look for a dotted line, whose dots alone say
  // nothing.
  double along = 0, across = 0, angle = 0;
  for (const int around : {8, 16}) {
    double sum = 0, mx = 0, my = 0, xx = 0, yy = 0, xy = 0;
    long of = 0, all = 0;
    for (int y = std::max(sy - around, box_.top);
         y <= std::min(sy + around, bottom); ++y) {
      for (int x = std::max(sx - around, box_.left);
           x <= std::min(sx + around, right); ++x) {
        ++all;
        const double share = shares_.Share(x, y);
        if (share < kMatchShare) continue;
        ++of;
        const double dx = x - sx, dy = y - sy;
        sum += share;
        mx += share * dx;
        my += share * dy;
        xx += share * dx * dx;
        yy += share * dy * dy;
        xy += share * dx * dy;
      }
    }
    if (of > kMostly * all) return ExtractStatus::kMatchesEverything;
    mx /= sum;
    my /= sum;
    const double a = xx / sum - mx * mx, c = yy / sum - my * my,
                 b = xy / sum - mx * my;
    const double half = std::hypot((a - c) / 2, b);
    along = (a + c) / 2 + half;
    across = std::max((a + c) / 2 - half, 0.0);
    angle = 0.5 * std::atan2(2 * b, a - c);
    if (along > 3 * across) break;
  }
  start.direction = {std::cos(angle), std::sin(angle)};
  if (start.direction.x < 0) {
    start.direction = {-start.direction.x, -start.direction.y};
  }
  // A band of width w spreads w^2 / 12 across.
  start.width = std::clamp(std::sqrt(12 * across), 1.0, kWidest);

  const bool column =
      std::abs(start.direction.x) >= std::abs(start.direction.y);
  const double slant =
      std::max(std::abs(column ? start.direction.x : start.direction.y), 0.5);
  const CutFinding finding =
      FindOnCut(shares_, {column, column ? sx : sy}, (column ? sy : sx) + 0.5,
                start.width / slant, 1.5 * start.width / slant + 3);
  start.step.point = {sx + 0.5, sy + 0.5};
  CurvePoint centred = start.step.point;
  (column ? centred.y : centred.x) = finding.centre;
  // A curve whose centre lies just beyond the area's edge starts from the
  // pixel inside it.
  if (finding.kind == CutFinding::Kind::kFound && Inside(area_, centred)) {
    start.step.point = centred;
    start.step.fill = finding.coverage * slant;
  }
  return ExtractStatus::kDone;
}

bool Tracer::WalkFrom(const Start& start, CurvePoint direction, bool mayClose,
                      Walk& walk) {
  CurvePoint last = start.step.point;
  double width = start.width;
  double travelled = 0;
  int missed = 0;
  const auto behind = [&](int back) {
    const int n = int(walk.steps.size());
    return n > back ? walk.steps[n - 1 - back].point : start.step.point;
  };
  const auto stop = [&](TraceEnd end, const TraceStep* edge) {
    if (edge) {
      walk.steps.push_back(*edge);
      walk.steps.back().gapBefore = Length(Minus(edge->point, last)) > kNoGap;
    }
    walk.end = end;
    return true;
  };
  while (true) {
    if (++steps_ > stepLimit_) return stop(TraceEnd::kLengthLimit, nullptr);
    if (progress_ && steps_ % 4096 == 0 &&
        !progress_(std::min(0.99, double(steps_) / stepLimit_))) {
      return false;
    }
    const bool column = std::abs(direction.x) >= std::abs(direction.y);
    const double forward = column ? direction.x : direction.y;
    const double sideways = column ? direction.y : direction.x;
    const double lastAlong = column ? last.x : last.y;
    const double lastAcross = column ? last.y : last.x;
    const int index =
        int(std::floor(lastAlong)) + (forward > 0 ? 1 : -1) * (1 + missed);
    const double centre = index + 0.5;
    const double expected =
        lastAcross + (centre - lastAlong) * sideways / forward;
    const CurvePoint guess =
        column ? CurvePoint{centre, expected} : CurvePoint{expected, centre};
    if (!Inside(area_, guess)) {
      // Only a curve followed up to here reaches the edge; after a gap its
      // last point is its end.
      const TraceStep edge = OnEdge(area_, last, guess);
      return stop(TraceEnd::kAreaEdge, missed == 0 ? &edge : nullptr);
    }
    const double gap = missed > 0 ? Length(Minus(guess, last)) : 0;
    if (gap > gapLimit_) return stop(TraceEnd::kCurveEnds, nullptr);

    const double run = width / std::abs(forward);
    const CutFinding finding =
        FindOnCut(shares_, {column, index}, expected,
                  run / 2 + 1.5 + kGapWidening * gap, 1.5 * run + 3);
    const CurvePoint found = column ? CurvePoint{centre, finding.centre}
                                    : CurvePoint{finding.centre, centre};
    if (finding.kind != CutFinding::Kind::kFound ||
        Dot(Minus(found, last), direction) <= 0) {
      ++missed;
      continue;
    }
    if (!Inside(area_, found)) {
      const TraceStep edge = OnEdge(area_, last, found);
      return stop(TraceEnd::kAreaEdge, &edge);
    }
    const double fill = finding.coverage * std::abs(forward);
    // A cut missed where the way turns from columns to rows is no gap.
    const bool gapBefore = Length(Minus(found, last)) > kNoGap;
    walk.steps.push_back({found, fill, gapBefore, EdgeSide::kNone});
    // The width learnt from whole cuts only, for the size of the search.
    if (missed == 0 && fill > 0.5 * width && fill < 2 * width) {
      width += 0.1 * (std::clamp(fill, 1.0, kWidest) - width);
    }
    missed = 0;
    travelled += Length(Minus(found, last));
    last = found;
    // The chord back over the last few pixels, and while that is short
    // (near the start, after a gap) the direction so far as well, so one
    // cut through a dash's end cannot turn the trace.
    const CurvePoint chord = Minus(found, behind(kLookBack));
    const double trust = std::max(0.0, kLookBack - Length(chord));
    direction =
        Unit({chord.x + trust * direction.x, chord.y + trust * direction.y});
    const double fromStart = Length(Minus(found, start.step.point));
    if (mayClose && travelled > std::max(20.0, 6 * width) &&
        fromStart < std::max(1.5, 0.75 * width) &&
        Dot(direction, start.direction) > 0.5) {
      walk.aroundToStart = true;
      return stop(TraceEnd::kClosedLoop, nullptr);
    }
    // Near the start both ways pass the same cells.
    if (fromStart > width + kCell + 1 && Retraces(found, direction)) {
      walk.steps.pop_back();
      return stop(TraceEnd::kClosedLoop, nullptr);
    }
  }
}

TraceResult Tracer::Run(CurvePoint click) {
  TraceResult result;
  if (box_.Empty()) {
    result.status = ExtractStatus::kNoArea;
    return result;
  }
  Start start;
  result.status = FindStart(click, start);
  if (result.status != ExtractStatus::kDone) return result;

  Walk ahead, back;
  const bool whole =
      WalkFrom(start, start.direction, true, ahead) &&
      (ahead.aroundToStart ||
       WalkFrom(start, {-start.direction.x, -start.direction.y}, false, back));
  if (!whole) {
    result.status = ExtractStatus::kCancelled;
    return result;
  }

  // Backwards first, then the start, then ahead; a gap before a step of the
  // way back lies, in path order, after it.
  std::vector<TraceStep> steps;
  const int behind = int(back.steps.size());
  for (int k = behind - 1; k >= 0; --k) {
    steps.push_back(back.steps[k]);
    steps.back().gapBefore = k + 1 < behind && back.steps[k + 1].gapBefore;
  }
  steps.push_back(start.step);
  steps.back().gapBefore = behind > 0 && back.steps[0].gapBefore;
  steps.insert(steps.end(), ahead.steps.begin(), ahead.steps.end());
  result.path = CentreLine(steps, shares_, area_, ahead.aroundToStart);
  // A single dot whose centre lies beyond the area's edge.
  if (result.path.empty()) {
    result.status = ExtractStatus::kNothingNearClick;
    return result;
  }
  result.firstEnd = ahead.aroundToStart ? ahead.end : back.end;
  result.lastEnd = ahead.end;

  if (!ahead.aroundToStart && result.path.front().x > result.path.back().x) {
    std::reverse(result.path.begin(), result.path.end());
    std::swap(result.firstEnd, result.lastEnd);
  }
  return result;
}

}  // namespace

TraceResult TraceCurve(const ShareField& shares, CurvePoint click,
                       const TraceSettings& settings,
                       const Progress& progress) {
  if (!std::isfinite(click.x) || !std::isfinite(click.y)) {
    TraceResult result;
    result.status = ExtractStatus::kNothingNearClick;
    return result;
  }
  return Tracer(shares, settings, progress).Run(click);
}

}  // namespace mnx
