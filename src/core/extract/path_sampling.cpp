/*
 * Turns a traced path into sample points. StepPositions lists the grid values origin + k * step
 * within a range. PointsAtX interpolates the path at such x values, one point per crossing.
 * PointsAlongPath places points at equal lengths along the path. The first and third refuse or cap
 * outputs beyond kMaxSteps.
 */
#include "extract/path_sampling.h"

#include <algorithm>
#include <cmath>

namespace mnx {

std::optional<std::vector<double>> StepPositions(double from, double to,
                                                 double step, double origin) {
  if (from > to) std::swap(from, to);
  if (!(step > 0) || !std::isfinite(from) || !std::isfinite(to) ||
      !std::isfinite(origin) || !std::isfinite(step)) {
    return std::nullopt;
  }
  // With from 0.3, to 2.1, step 0.5 and origin 0: first = ceil(0.6) = 1 and last = floor(4.2) = 4,
  // giving 0.5, 1, 1.5 and 2.
  const double first = std::ceil((from - origin) / step);
  const double last = std::floor((to - origin) / step);
  // The negated test also rejects a NaN difference, which infinite quotients give. When last <
  // first, the result is an empty list.
  if (!(last - first < double(kMaxSteps))) return std::nullopt;
  std::vector<double> positions;
  for (double k = first; k <= last; ++k) positions.push_back(origin + k * step);
  return positions;
}

std::vector<CurvePoint> PointsAtX(std::span<const CurvePoint> path,
                                  std::span<const double> xs,
                                  PointOrder order) {
  std::vector<CurvePoint> points;
  // Which x value each point reached, to order by it afterwards.
  std::vector<std::size_t> which;
  const auto add = [&](std::size_t k, CurvePoint p) {
    points.push_back(p);
    which.push_back(k);
  };
  // A one-point path has no segments. It yields its point once for each equal x, which needs xs
  // ascending.
  if (path.size() == 1) {
    const auto hit = std::equal_range(xs.begin(), xs.end(), path[0].x);
    for (auto it = hit.first; it != hit.second; ++it) {
      add(std::size_t(it - xs.begin()), path[0]);
    }
  }
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const CurvePoint a = path[i], b = path[i + 1];
    // A vertical segment lies at one x and would divide by zero; its neighbours supply that x.
    if (a.x == b.x) continue;
    // A segment takes its first point and not its last, so a place where
    // two segments meet counts once; the path's last point is its own.
    const bool last = i + 2 == path.size();
    const double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
    auto from = std::lower_bound(xs.begin(), xs.end(), lo);
    auto to = std::upper_bound(xs.begin(), xs.end(), hi);
    // For the path (0,0), (2,0), (1,0), the first segment drops x = 2. The last segment keeps both
    // of its ends, so the turn at 2 gives one point.
    if (!last) {
      // Leave out the end at b.
      if (b.x == hi) {
        to = std::lower_bound(xs.begin(), xs.end(), hi);
      } else {
        from = std::upper_bound(xs.begin(), xs.end(), lo);
      }
    }
    const auto one = [&](auto it) {
      const double t = (*it - a.x) / (b.x - a.x);
      add(std::size_t(it - xs.begin()), {*it, a.y + t * (b.y - a.y)});
    };
    if (a.x < b.x) {
      for (auto it = from; it < to; ++it) one(it);
    } else {
      // A leftward segment walks xs backwards, so its points stay in path order.
      for (auto it = to; it > from;) one(--it);
    }
  }
  if (order == PointOrder::kX) {
    std::vector<std::size_t> rank(points.size());
    for (std::size_t i = 0; i < rank.size(); ++i) rank[i] = i;
    // The stable sort keeps path order among points at the same x.
    std::stable_sort(
        rank.begin(), rank.end(),
        [&](std::size_t l, std::size_t r) { return which[l] < which[r]; });
    std::vector<CurvePoint> sorted;
    sorted.reserve(points.size());
    for (const std::size_t i : rank) sorted.push_back(points[i]);
    return sorted;
  }
  return points;
}

std::vector<CurvePoint> PointsAlongPath(std::span<const CurvePoint> path,
                                        double step) {
  std::vector<CurvePoint> points;
  if (path.empty() || !(step > 0) || !std::isfinite(step)) return points;
  points.push_back(path[0]);
  double due = step;  // length along the path at which the next point lies
  double done = 0;    // length up to the current segment's start
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const CurvePoint a = path[i], b = path[i + 1];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // due runs on across corners. With step 1 and two segments of length 1.5, points fall at
    // lengths 0, 1, 2 and 3. A zero-length segment never enters the loop, since due already
    // exceeds done. The list holds at most kMaxSteps + 1 points.
    while (due <= done + length && points.size() <= kMaxSteps) {
      const double t = (due - done) / length;
      points.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
      due += step;
    }
    done += length;
  }
  return points;
}

}  // namespace mnx
