#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QThreadPool>
#include <QTransform>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "picture_source.h"

class QPainter;

namespace mnx {

// The level of detail for a view that shows scale device pixels per
// picture pixel: level 0 holds the picture's own pixels, each next level
// half as many each way; the chosen level is the coarsest whose pixels are
// still no larger than the screen's.
int DetailLevel(double scale);

// The pixels of a picture that its views need, read in the background and
// kept within a memory budget. The picture is cut into tiles of kTileSize
// pixels at each level of detail. A view paints through Paint: what is held
// at its level is drawn, coarser pixels stand in for what is not, and what
// is missing is read in one piece on a thread of its own (reading a JPEG
// costs mostly whole rows, so one read beats a read per tile); once the
// view is whole, a ring of tiles around it follows, for the next pan step. A
// view that moves on cancels a read it no longer needs. Tiles of the coarse
// levels (a few megapixels) stay; the others go least recently used first when
// the budget is full, never those of the current view.
class RegionCache : public QObject {
  Q_OBJECT
 public:
  static constexpr int kTileSize = 256;
  // Several screens' worth of pixels at full detail, and a few percent of
  // what a large photograph holds; the tiles on screen stay beyond it.
  static constexpr qint64 kDefaultBudget = qint64(32) << 20;

  RegionCache(std::shared_ptr<const PictureSource> source, qint64 budgetBytes,
              QObject* parent = nullptr);
  // Cancels the read under way and waits for it.
  ~RegionCache() override;

  const PictureSource& source() const { return *source_; }

  // Draws the picture into area of the painter (its logical coordinates)
  // as pictureToArea places the picture's pixels. Smooth where the picture
  // is reduced, turned or sheared; at a zoom that is upright, the pixels
  // show as sharp squares.
  void Paint(QPainter& painter, const QTransform& pictureToArea,
             const QRectF& area);

  // Whether the last Paint found every tile it needed at its level.
  bool Complete() const { return complete_; }
  // The bytes of pixels held.
  qint64 HeldBytes() const { return heldBytes_; }

 signals:
  // Tiles came in: paint again.
  void arrived();

 private:
  struct Tile {
    QImage pixels;
    quint64 used = 0;
  };
  using TileKey = std::tuple<int, int, int>;  // level, column, row
  struct Read {
    int level = 0;
    QRect tiles;  // columns and rows
    std::shared_ptr<CancelFlag> cancel;
  };
  struct Composed {
    int level = -1;
    QRect tiles;
    quint64 generation = 0;
    QImage pixels;
  };

  QSize LevelSize(int level) const;
  QRect AllTiles(int level) const;
  QRect TilesOf(const QRectF& picturePart, int level) const;
  // The smallest rectangle holding every tile of tiles not held.
  QRect MissingIn(int level, const QRect& tiles) const;
  void Ask(int level, const QRect& wanted, const QRect& needed);
  void Start(Read read);
  void Arrived(const Read& read, QImage pixels);
  void Evict();
  // Draws the tiles, or coarser ones in their stead, the first tile's
  // corner at the painter's origin, a level pixel a unit.
  void DrawTiles(QPainter& painter, int level, const QRect& tiles);
  // The tiles drawn into one image, kept until the view or the tiles
  // change.
  const QImage& Compose(int level, const QRect& tiles);

  std::shared_ptr<const PictureSource> source_;
  QSize size_;
  qint64 budget_;
  int coarsestLevel_ = 0;
  int firstPinnedLevel_ = 0;
  std::map<TileKey, Tile> tiles_;
  qint64 heldBytes_ = 0;
  quint64 clock_ = 0;       // counts uses, for least recently used
  quint64 generation_ = 0;  // counts arrivals
  int currentLevel_ = 0;
  QRect currentTiles_;
  bool complete_ = false;
  std::optional<Read> running_;
  std::optional<Read> queued_;
  Composed composed_;
  QThreadPool reader_;
};

}  // namespace mnx
