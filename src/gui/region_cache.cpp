#include "region_cache.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace mnx {

namespace {

// Levels of at most this many pixels stay whatever the budget: they stand
// in for any missing part and show the whole picture at the fitted view.
constexpr qint64 kPinnedPixels = 4'000'000;

constexpr int kTile = RegionCache::kTileSize;

// The columns and rows of a rectangle of tiles, one at a time.
template <class Visit>
void ForEachTile(const QRect& tiles, Visit&& visit) {
  for (int row = tiles.top(); row <= tiles.bottom(); ++row) {
    for (int column = tiles.left(); column <= tiles.right(); ++column) {
      visit(column, row);
    }
  }
}

QRect Scaled(const QRect& r, int factor) {
  return {r.x() * factor, r.y() * factor, r.width() * factor,
          r.height() * factor};
}

}  // namespace

int DetailLevel(double scale) {
  if (!(scale > 0) || scale >= 1) return 0;
  // A hair of slack, so that exactly an eighth is level 3.
  return int(std::floor(std::log2(1 / scale) + 1e-9));
}

RegionCache::RegionCache(std::shared_ptr<const PictureSource> source,
                         qint64 budgetBytes, QObject* parent)
    : QObject(parent),
      source_(std::move(source)),
      size_(source_->Size()),
      budget_(budgetBytes) {
  while (LevelSize(coarsestLevel_).width() > kTile ||
         LevelSize(coarsestLevel_).height() > kTile) {
    ++coarsestLevel_;
  }
  firstPinnedLevel_ = coarsestLevel_;
  while (firstPinnedLevel_ > 0) {
    const QSize finer = LevelSize(firstPinnedLevel_ - 1);
    if (qint64(finer.width()) * finer.height() > kPinnedPixels) break;
    --firstPinnedLevel_;
  }
  reader_.setMaxThreadCount(1);
}

RegionCache::~RegionCache() {
  queued_.reset();
  if (running_) running_->cancel->store(true);
  reader_.waitForDone();
}

QSize RegionCache::LevelSize(int level) const {
  const int step = 1 << level;
  return {(size_.width() + step - 1) / step,
          (size_.height() + step - 1) / step};
}

QRect RegionCache::AllTiles(int level) const {
  const QSize levelSize = LevelSize(level);
  return {0, 0, (levelSize.width() + kTile - 1) / kTile,
          (levelSize.height() + kTile - 1) / kTile};
}

QRect RegionCache::TilesOf(const QRectF& picturePart, int level) const {
  const double side = double(kTile << level);
  const int left = int(std::floor(picturePart.left() / side));
  const int top = int(std::floor(picturePart.top() / side));
  const int right = int(std::ceil(picturePart.right() / side)) - 1;
  const int bottom = int(std::ceil(picturePart.bottom() / side)) - 1;
  return QRect(QPoint(left, top), QPoint(right, bottom))
      .intersected(AllTiles(level));
}

void RegionCache::Paint(QPainter& painter, const QTransform& pictureToArea,
                        const QRectF& area) {
  bool invertible = false;
  const QTransform back = pictureToArea.inverted(&invertible);
  if (!invertible || area.isEmpty() || size_.isEmpty()) return;
  const QRectF shown =
      back.mapRect(area).intersected(QRectF(QPointF(0, 0), size_));
  if (shown.isEmpty()) return;
  const QTransform toDevice = pictureToArea * painter.deviceTransform();
  const double scale = std::sqrt(std::fabs(toDevice.determinant()));
  const int level = std::min(DetailLevel(scale), coarsestLevel_);
  const QRect needed = TilesOf(shown, level);
  currentLevel_ = level;
  currentTiles_ = needed;
  complete_ = MissingIn(level, needed).isEmpty();
  // What the view shows comes first; once it is there, a ring of tiles
  // around it, so that a pan step finds its pixels read.
  Ask(level, complete_ ? needed.adjusted(-1, -1, 1, 1) : needed, needed);

  const double step = double(1 << level);
  const QTransform placed =
      QTransform::fromTranslate(needed.x() * kTile, needed.y() * kTile) *
      QTransform::fromScale(step, step) * pictureToArea;
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  painter.setTransform(placed, true);
  // A pixel of the level covers at most one device pixel unless this is
  // the finest level; so smoothing is for reductions and for turned or
  // sheared pictures, and a zoom shows each picture pixel as a square.
  if (scale < 1 || toDevice.type() > QTransform::TxScale) {
    // Smoothing across a tile's edge needs its neighbour: one image.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPointF(0, 0), Compose(level, needed));
  } else {
    // Upright and not reduced, tiles meet without a seam, so they are
    // drawn one by one and the view needs no copy.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    DrawTiles(painter, level, needed);
  }
  painter.restore();
}

QRect RegionCache::MissingIn(int level, const QRect& tiles) const {
  QRect missing;
  ForEachTile(tiles.intersected(AllTiles(level)), [&](int column, int row) {
    if (tiles_.count({level, column, row}) == 0) {
      missing |= QRect(column, row, 1, 1);
    }
  });
  return missing;
}

void RegionCache::Ask(int level, const QRect& wanted, const QRect& needed) {
  const QRect missing = MissingIn(level, wanted);
  if (missing.isEmpty()) return;
  if (running_ && running_->level == level &&
      running_->tiles.contains(missing)) {
    return;
  }
  Read read{level, missing, std::make_shared<CancelFlag>(false)};
  if (running_) {
    // A read for a view that has moved on is given up; one that brings a
    // part of this view is let finish.
    if (running_->level != level || !running_->tiles.intersects(needed)) {
      running_->cancel->store(true);
    }
    queued_ = std::move(read);
    return;
  }
  Start(std::move(read));
}

void RegionCache::Start(Read read) {
  const int step = 1 << read.level;
  const QRect levelPart =
      Scaled(read.tiles, kTile)
          .intersected(QRect(QPoint(0, 0), LevelSize(read.level)));
  const QRect region =
      Scaled(levelPart, step).intersected(QRect(QPoint(0, 0), size_));
  running_ = read;
  reader_.start([this, source = source_, read = std::move(read), region,
                 size = levelPart.size()] {
    QImage pixels = source->Read(region, size, *read.cancel);
    QMetaObject::invokeMethod(
        this,
        [this, read, pixels = std::move(pixels)]() mutable {
          Arrived(read, std::move(pixels));
        },
        Qt::QueuedConnection);
  });
}

void RegionCache::Arrived(const Read& read, QImage pixels) {
  running_.reset();
  const QPoint origin = read.tiles.topLeft() * kTile;
  const QRect levelPart =
      Scaled(read.tiles, kTile)
          .intersected(QRect(QPoint(0, 0), LevelSize(read.level)));
  const bool whole = !pixels.isNull() && pixels.size() == levelPart.size();
  if (whole) {
    ForEachTile(read.tiles, [&](int column, int row) {
      const QRect part = QRect(column * kTile, row * kTile, kTile, kTile)
                             .intersected(levelPart);
      Tile& tile = tiles_[{read.level, column, row}];
      heldBytes_ -= tile.pixels.sizeInBytes();
      tile.pixels = pixels.copy(part.translated(-origin));
      tile.used = ++clock_;
      heldBytes_ += tile.pixels.sizeInBytes();
    });
    ++generation_;
    Evict();
  }
  if (queued_) {
    Read next = std::move(*queued_);
    queued_.reset();
    next.tiles = MissingIn(next.level, next.tiles);
    if (!next.tiles.isEmpty()) Start(std::move(next));
  }
  if (whole) emit arrived();
}

void RegionCache::Evict() {
  while (heldBytes_ > budget_) {
    auto oldest = tiles_.end();
    for (auto it = tiles_.begin(); it != tiles_.end(); ++it) {
      const auto [level, column, row] = it->first;
      const bool kept =
          level >= firstPinnedLevel_ ||
          (level == currentLevel_ && currentTiles_.contains(column, row));
      if (!kept &&
          (oldest == tiles_.end() || it->second.used < oldest->second.used)) {
        oldest = it;
      }
    }
    if (oldest == tiles_.end()) return;
    heldBytes_ -= oldest->second.pixels.sizeInBytes();
    tiles_.erase(oldest);
  }
}

void RegionCache::DrawTiles(QPainter& painter, int level, const QRect& tiles) {
  ForEachTile(tiles, [&](int column, int row) {
    const QPoint at = (QPoint(column, row) - tiles.topLeft()) * kTile;
    if (const auto found = tiles_.find({level, column, row});
        found != tiles_.end()) {
      found->second.used = ++clock_;
      painter.drawImage(at, found->second.pixels);
      return;
    }
    // The nearest coarser level held stands in, enlarged.
    for (int coarser = level + 1; coarser <= coarsestLevel_; ++coarser) {
      const int shift = coarser - level;
      const auto found = tiles_.find({coarser, column >> shift, row >> shift});
      if (found == tiles_.end()) continue;
      const double share = double(kTile) / (1 << shift);
      const QRectF source((column - ((column >> shift) << shift)) * share,
                          (row - ((row >> shift) << shift)) * share, share,
                          share);
      painter.drawImage(QRectF(at, QSizeF(kTile, kTile)), found->second.pixels,
                        source);
      return;
    }
  });
}

const QImage& RegionCache::Compose(int level, const QRect& tiles) {
  if (composed_.level == level && composed_.tiles == tiles &&
      composed_.generation == generation_) {
    return composed_.pixels;
  }
  const QRect levelPart =
      Scaled(tiles, kTile).intersected(QRect(QPoint(0, 0), LevelSize(level)));
  QImage pixels(levelPart.size(), QImage::Format_ARGB32_Premultiplied);
  pixels.fill(Qt::transparent);
  QPainter painter(&pixels);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  DrawTiles(painter, level, tiles);
  painter.end();
  composed_ = {level, tiles, generation_, std::move(pixels)};
  return composed_.pixels;
}

}  // namespace mnx
