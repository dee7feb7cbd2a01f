#include "extract/trace_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "extract/colour_match.h"

namespace mnx {

namespace {

// A cut covering less than this share of the line's width is partly off it.
constexpr double kWhole = 0.9;
// A stretch between gaps shorter than this many widths is a dot.
constexpr double kDot = 3;

void Smooth(std::vector<CurvePoint>& path, const std::vector<bool>& gapBefore) {
  static constexpr std::array<double, 9> kWeights{-21, 14, 39, 54, 59,
                                                  54,  39, 14, -21};
  const int n = int(path.size());
  const std::vector<CurvePoint> raw = path;
  for (int begin = 0; begin < n;) {
    int end = begin + 1;
    while (end < n && !gapBefore[end]) ++end;
    for (int i = begin + 4; i + 4 < end; ++i) {
      CurvePoint sum{0, 0};
      for (int k = -4; k <= 4; ++k) {
        sum.x += kWeights[k + 4] * raw[i + k].x;
        sum.y += kWeights[k + 4] * raw[i + k].y;
      }
      path[i] = {sum.x / 231, sum.y / 231};
    }
    begin = end;
  }
}

// The line's width: what most cuts cover.
double Width(const std::vector<TraceStep>& steps) {
  std::vector<double> fills;
  for (const TraceStep& step : steps) {
    if (step.edge == EdgeSide::kNone) fills.push_back(step.fill);
  }
  if (fills.empty()) return 0;
  const auto middle = fills.begin() + fills.size() / 2;
  std::nth_element(fills.begin(), middle, fills.end());
  return *middle;
}

// The centroid of the blob of the colour at `near`, with the fringe around
// it, when the blob lies within `radius`; a bigger one is no dot.
std::optional<CurvePoint> DotCentre(const ShareField& shares, CurvePoint near,
                                    int radius) {
  const int cx = int(std::floor(near.x)), cy = int(std::floor(near.y));
  const int left = std::max(cx - radius, 0), top = std::max(cy - radius, 0);
  const int right = std::min(cx + radius, shares.Width() - 1);
  const int bottom = std::min(cy + radius, shares.Height() - 1);
  const int width = right - left + 1;
  if (cx < left || cx > right || cy < top || cy > bottom) return std::nullopt;
  if (shares.Share(cx, cy) < kMatchShare) return std::nullopt;
  std::vector<char> seen(std::size_t(width) * (bottom - top + 1), 0);
  std::vector<std::pair<int, int>> todo{{cx, cy}};
  seen[std::size_t(cy - top) * width + (cx - left)] = 1;
  double sum = 0, mx = 0, my = 0;
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    const float share = shares.Share(x, y);
    sum += share;
    mx += share * (x + 0.5);
    my += share * (y + 0.5);
    if (share < kMatchShare) continue;  // fringe: counted, not spread from
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if (nx < left || nx > right || ny < top || ny > bottom) {
          if (nx >= 0 && ny >= 0 && nx < shares.Width() &&
              ny < shares.Height() && shares.Share(nx, ny) >= kMatchShare) {
            return std::nullopt;
          }
          continue;
        }
        char& s = seen[std::size_t(ny - top) * width + (nx - left)];
        if (s || shares.Share(nx, ny) <= 0) continue;
        s = 1;
        todo.emplace_back(nx, ny);
      }
    }
  }
  return CurvePoint{mx / sum, my / sum};
}

// The line through a and b taken on to the side of the area that `edge`
// lies on.
CurvePoint Extended(CurvePoint a, CurvePoint b, CurvePoint edge,
                    EdgeSide side) {
  const bool leftOrRight = side == EdgeSide::kLeftOrRight;
  const double from = leftOrRight ? a.x : a.y, to = leftOrRight ? b.x : b.y;
  const double target = leftOrRight ? edge.x : edge.y;
  if (to == from) return edge;
  const double t = (target - from) / (to - from);
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

// The centroid of what the cuts of a stretch cover: each cut's centre
// weighted by its cover.
CurvePoint CutCentroid(std::span<const TraceStep> cuts) {
  CurvePoint sum{0, 0}, plain{0, 0};
  double weight = 0;
  for (const TraceStep& s : cuts) {
    sum.x += s.fill * s.point.x;
    sum.y += s.fill * s.point.y;
    weight += s.fill;
    plain.x += s.point.x / cuts.size();
    plain.y += s.point.y / cuts.size();
  }
  return weight > 0 ? CurvePoint{sum.x / weight, sum.y / weight} : plain;
}

}  // namespace

std::vector<CurvePoint> CentreLine(const std::vector<TraceStep>& steps,
                                   const ShareField& shares, const Area& area,
                                   bool closed) {
  // Edge steps come only first and last.
  std::size_t begin = 0, end = steps.size();
  const TraceStep* enters = nullptr;
  const TraceStep* leaves = nullptr;
  if (begin < end && steps[begin].edge != EdgeSide::kNone) {
    enters = &steps[begin++];
  }
  if (begin < end && steps[end - 1].edge != EdgeSide::kNone) {
    leaves = &steps[--end];
  }

  const double width = Width(steps);
  // A dash's end spoils about as many cuts as the line is wide.
  const std::size_t spoilt = std::size_t(std::ceil(width)) + 1;
  const auto partial = [&](std::size_t i) {
    return steps[i].fill < kWhole * width;
  };
  std::vector<CurvePoint> path;
  std::vector<bool> gapBefore;
  // Whether the first and the last cut went into the path as they are.
  bool firstKept = false, lastKept = false;
  if (enters) {
    path.push_back(enters->point);
    gapBefore.push_back(false);
  }
  for (std::size_t first = begin; first < end;) {
    std::size_t after = first + 1;
    while (after < end && !steps[after].gapBefore) ++after;
    // Cuts kept: [from, to). Where a stretch ends within the area, the
    // line's end or a gap cuts its last cut at a slant, however much that
    // cut covers.
    std::size_t from = first + ((first == begin && (enters || closed)) ? 0 : 1);
    std::size_t to = after - ((after == end && (leaves || closed)) ? 0 : 1);
    for (std::size_t k = 1; k < spoilt && from < to && partial(from); ++k) {
      ++from;
    }
    for (std::size_t k = 1; k < spoilt && to > from && partial(to - 1); ++k) {
      --to;
    }
    double extent = 1;  // the stretch's length along the curve
    for (std::size_t i = first; i + 1 < after; ++i) {
      extent += std::hypot(steps[i + 1].point.x - steps[i].point.x,
                           steps[i + 1].point.y - steps[i].point.y);
    }
    if (from < to && extent >= kDot * width) {
      for (std::size_t i = from; i < to; ++i) {
        path.push_back(steps[i].point);
        // Left-out cuts make a gap in the spacing as well.
        gapBefore.push_back(i == from &&
                            (steps[first].gapBefore || from != first));
      }
      firstKept = firstKept || (first == begin && from == first);
      lastKept = after == end && to == after;
    } else {
      const std::span<const TraceStep> cuts(steps.data() + first,
                                            after - first);
      const CurvePoint dot = DotCentre(shares, cuts[cuts.size() / 2].point,
                                       int(std::ceil(kDot * width)) + 2)
                                 .value_or(CutCentroid(cuts));
      // A dot across the area's edge belongs to the side its centre is on.
      if (dot.x >= area.left && dot.x <= area.right && dot.y >= area.top &&
          dot.y <= area.bottom) {
        path.push_back(dot);
        gapBefore.push_back(true);
      }
      lastKept = false;
    }
    first = after;
  }
  if (leaves) {
    path.push_back(leaves->point);
    gapBefore.push_back(leaves->gapBefore);
  }
  // An edge reached from a cut left out is taken on from the points kept,
  // so the cut's error does not reach it; one far beyond them (after a dot)
  // is left out.
  const auto takeOn = [&](std::size_t at, std::size_t a, std::size_t b,
                          EdgeSide side) {
    const double distance =
        std::hypot(path[at].x - path[b].x, path[at].y - path[b].y);
    if (distance > width + 2) {
      path.erase(path.begin() + at);
      gapBefore.erase(gapBefore.begin() + at);
      if (at == 0 && !gapBefore.empty()) gapBefore[0] = false;
    } else {
      // Taken on along a curve that meets the edge at a glance it could
      // reach the edge's line far off or beyond the area's corner.
      const CurvePoint on = Extended(path[a], path[b], path[at], side);
      if (std::hypot(on.x - path[at].x, on.y - path[at].y) <= width + 2) {
        path[at] = on;
      }
    }
  };
  if (leaves && !lastKept && path.size() >= 3) {
    const std::size_t n = path.size();
    takeOn(n - 1, n - 3, n - 2, leaves->edge);
  }
  if (enters && !firstKept && path.size() >= 3) takeOn(0, 2, 1, enters->edge);
  Smooth(path, gapBefore);
  // Smoothing may carry a point by the edge a hair beyond it.
  for (CurvePoint& p : path) {
    p = {std::clamp(p.x, area.left, area.right),
         std::clamp(p.y, area.top, area.bottom)};
  }
  if (closed && !path.empty()) path.push_back(path.front());
  return path;
}

}  // namespace mnx
