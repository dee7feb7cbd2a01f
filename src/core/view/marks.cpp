/*
 * Turns the calibrated list's points and pairs into marks on the picture area. MarkPlacer converts
 * each value through the scales into picture-relative twips. It keeps a point that lies inside the
 * area and claims a still-free cell of a PixelGrid. It clips each pair to the area and keeps one
 * line per ordered pair of end cells. Each call of PlaceMarks or PlaceHighlight builds its own
 * placer, so duplicates are judged within that call only.
 */
#include "view/marks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_set>

namespace mnx {

namespace {

// Caps the bookkeeping of a very fine pixel grid over a very large area.
constexpr double kMaxCellsPerSide = 4096;

struct Place {
  double x = 0;
  double y = 0;
};

// The screen pixels of the picture area; remembers which hold a mark.
class PixelGrid {
 public:
  PixelGrid(double width, double height, double pixel) {
    cell_ = std::isfinite(pixel) && pixel > 0 ? pixel : 1;
    // The cell grows past the pixel size when the area is large: a width of 1e7 twips with 15-twip
    // pixels gives cells of about 2441 twips and 4097 columns.
    cell_ = std::max(cell_, std::max(width, height) / kMaxCellsPerSide);
    columns_ = static_cast<std::uint64_t>(width / cell_) + 1;
    rows_ = static_cast<std::uint64_t>(height / cell_) + 1;
    taken_.resize(columns_ * rows_);
  }

  std::uint64_t count() const { return columns_ * rows_; }

  // The cell of a place inside the area.
  std::uint64_t Cell(Place p) const {
    // Negative values go to cell 0, and values past the area go to the last column or row.
    const auto column = std::min(
        static_cast<std::uint64_t>(std::max(0.0, p.x) / cell_), columns_ - 1);
    const auto row = std::min(
        static_cast<std::uint64_t>(std::max(0.0, p.y) / cell_), rows_ - 1);
    return row * columns_ + column;
  }

  // True the first time a cell is claimed.
  bool Claim(Place p) {
    const std::uint64_t cell = Cell(p);
    if (taken_[cell]) return false;
    taken_[cell] = true;
    return true;
  }

 private:
  double cell_ = 1;
  std::uint64_t columns_ = 1;
  std::uint64_t rows_ = 1;
  std::vector<bool> taken_;
};

class MarkPlacer {
 public:
  MarkPlacer(const ConversionScales& scales, const MarkArea& area)
      : scales_(scales),
        area_(area),
        grid_(area.imgBild.width, area.imgBild.height, area.pixel) {}

  void AddPoint(ListPoint point, Marks& marks) {
    const std::optional<Place> p = PlaceOf(point);
    if (!p || !Inside(*p) || !grid_.Claim(*p)) return;
    marks.points.push_back(ToMark(*p));
  }

  void AddPair(const ListPair& pair, Marks& marks) {
    std::optional<Place> from = PlaceOf(pair.first);
    std::optional<Place> to = PlaceOf(pair.second);
    if (!from || !to || !Clip(*from, *to)) return;
    // Both ends are already clipped, and each cell index is below count(), so this key is unique
    // per ordered pair of cells; the same pair in the other direction is a different line.
    const std::uint64_t key =
        grid_.Cell(*from) * grid_.count() + grid_.Cell(*to);
    if (!pairsSeen_.insert(key).second) return;
    marks.pairs.push_back({ToMark(*from), ToMark(*to)});
  }

 private:
  // Relative to the picture; none when the calibration cannot place it.
  std::optional<Place> PlaceOf(ListPoint point) const {
    const std::optional<double> wx = scales_.x.PositionOf(point.x);
    const std::optional<double> wy = scales_.y.PositionOf(point.y);
    if (!wx || !wy) return std::nullopt;
    return Place{*wx - area_.imgBild.left, *wy - area_.imgBild.top};
  }

  bool Inside(Place p) const {
    return p.x >= 0 && p.y >= 0 && p.x <= area_.imgBild.width &&
           p.y <= area_.imgBild.height;
  }

  static MarkPoint ToMark(Place p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
  }

  // Cuts the line from..to to the picture area; false when none of it lies
  // there.
  bool Clip(Place& from, Place& to) const {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
    // For the left, right, top and bottom edges, the point from + t * (to - from) lies on the
    // inner side when t * p <= q.
    const std::array<double, 4> p{-dx, dx, -dy, dy};
    const std::array<double, 4> q{from.x, area_.imgBild.width - from.x, from.y,
                                  area_.imgBild.height - from.y};
    double enter = 0;
    double leave = 1;
    for (std::size_t i = 0; i < p.size(); ++i) {
      // A line parallel to an edge is either wholly outside that edge or never crosses it.
      if (p[i] == 0) {
        if (q[i] < 0) return false;
        continue;
      }
      const double t = q[i] / p[i];
      // A negative p marks where the line enters that side, and a positive p where it leaves.
      if (p[i] < 0) {
        enter = std::max(enter, t);
      } else {
        leave = std::min(leave, t);
      }
    }
    if (enter > leave) return false;
    // For example, from (-10, 5) to (10, 5) in an area 5 wide gives enter 0.5 and leave 0.75, so
    // the result is (0, 5) to (5, 5). `to` is set first because both use from's old coordinates.
    to = {from.x + leave * dx, from.y + leave * dy};
    from = {from.x + enter * dx, from.y + enter * dy};
    return true;
  }

  const ConversionScales& scales_;
  const MarkArea& area_;
  PixelGrid grid_;
  std::unordered_set<std::uint64_t> pairsSeen_;
};

bool IsPlaceable(const MarkArea& area) {
  const Rect& r = area.imgBild;
  return IsValidSize(r.width) && IsValidSize(r.height) &&
         IsValidPosition(r.left) && IsValidPosition(r.top);
}

}  // namespace

Marks PlaceMarks(const ListPoints& list, const ConversionScales& scales,
                 const MarkArea& area, bool pairs) {
  Marks marks;
  if (!IsPlaceable(area)) return marks;
  MarkPlacer placer(scales, area);
  // Points come first; pairs keep their own set and do not use the points' cells.
  for (const ListPoint& p : list.points) placer.AddPoint(p, marks);
  if (pairs) {
    for (const ListPair& pair : list.pairs) placer.AddPair(pair, marks);
  }
  return marks;
}

Marks PlaceHighlight(const ListPoints& list, MarkHighlight highlight,
                     const ConversionScales& scales, const MarkArea& area) {
  Marks marks;
  if (!IsPlaceable(area)) return marks;
  MarkPlacer placer(scales, area);
  if (highlight.kind == MarkHighlight::Kind::Point) {
    if (highlight.index < list.points.size()) {
      placer.AddPoint(list.points[highlight.index], marks);
    }
    return marks;
  }
  // The pairs are in the statistics' order, some of it left out.
  const auto pair = std::lower_bound(
      list.pairs.begin(), list.pairs.end(), highlight.index,
      [](const ListPair& p, std::size_t index) { return p.index < index; });
  if (pair == list.pairs.end() || pair->index != highlight.index) return marks;
  // When both ends fall in one cell they give one cross, because the second claim fails.
  placer.AddPoint(pair->first, marks);
  placer.AddPoint(pair->second, marks);
  placer.AddPair(*pair, marks);
  return marks;
}

}  // namespace mnx
