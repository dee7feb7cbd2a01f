#include "region_cache.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <condition_variable>
#include <mutex>
#include <vector>

using namespace mnx;

namespace {

// Each picture pixel a colour of its own, so a pixel drawn from the wrong
// place shows.
QImage Numbered(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      line[x] = qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256);
    }
  }
  return image;
}

// A source whose reads wait until the test lets them go or they are
// cancelled, and which records what was asked.
class GatedSource : public PictureSource {
 public:
  explicit GatedSource(QImage picture) : held_(HeldPicture(picture)) {}
  QSize Size() const override { return held_->Size(); }
  QImage Read(const QRect& region, QSize size,
              const CancelFlag& cancel) const override {
    std::unique_lock<std::mutex> lock(mutex_);
    asked_.push_back(region);
    changed_.notify_all();
    while (!open_ && !cancel)
      changed_.wait_for(lock, std::chrono::milliseconds(1));
    if (cancel) {
      ++cancelled_;
      return {};
    }
    return held_->Read(region, size, cancel);
  }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
  }
  std::vector<QRect> Asked() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return asked_;
  }
  int Cancelled() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return cancelled_;
  }

 private:
  std::shared_ptr<const PictureSource> held_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  mutable std::vector<QRect> asked_;
  mutable int cancelled_ = 0;
  bool open_ = false;
};

// Paints the cache into an area of the given size until every tile of the
// view has come, and returns what was painted.
QImage PaintedWhole(RegionCache& cache, const QTransform& map, QSize area) {
  QImage canvas(area, QImage::Format_ARGB32_Premultiplied);
  QSignalSpy arrived(&cache, &RegionCache::arrived);
  for (int attempt = 0; attempt < 50; ++attempt) {
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    cache.Paint(painter, map, QRectF(QPointF(0, 0), QSizeF(area)));
    painter.end();
    if (cache.Complete()) return canvas;
    if (arrived.isEmpty()) arrived.wait(2000);
    arrived.clear();
  }
  return {};
}

}  // namespace

// The view's pixels come from the cache: the right ones, at the right
// detail, read in the background within the budget.
class RegionCacheTest : public QObject {
  Q_OBJECT

 private slots:
  void levelIsTheCoarsestStillAsFineAsTheScreen() {
    QCOMPARE(DetailLevel(16), 0);
    QCOMPARE(DetailLevel(1), 0);
    QCOMPARE(DetailLevel(0.99), 0);
    QCOMPARE(DetailLevel(0.5), 1);
    QCOMPARE(DetailLevel(0.49), 1);
    QCOMPARE(DetailLevel(1.0 / 8), 3);
    QCOMPARE(DetailLevel(1.0 / 12), 3);
    QCOMPARE(DetailLevel(0), 0);
  }

  void zoomedViewShowsEachPicturePixelAsASquare() {
    const QImage picture = Numbered({1000, 700});
    RegionCache cache(HeldPicture(picture), 64 << 20);
    // 400 %, the picture point (300, 200) at the area's corner.
    const QTransform map =
        QTransform::fromTranslate(-300, -200) * QTransform::fromScale(4, 4);
    const QImage painted = PaintedWhole(cache, map, {400, 300});
    QVERIFY(!painted.isNull());
    for (const QPoint p : {QPoint(0, 0), QPoint(3, 3), QPoint(4, 0),
                           QPoint(399, 299), QPoint(257, 123)}) {
      QCOMPARE(QColor(painted.pixel(p)),
               QColor(picture.pixel(300 + p.x() / 4, 200 + p.y() / 4)));
    }
  }

  void straightenedViewIsDrawnThroughTheMap() {
    const QImage picture = Numbered({600, 400});
    RegionCache cache(HeldPicture(picture), 64 << 20);
    // Turned by 3 degrees about the picture's centre, at the fitted scale.
    QTransform map;
    map.translate(300, 200).rotate(3).translate(-300, -200);
    const QImage painted = PaintedWhole(cache, map, {600, 400});
    QVERIFY(!painted.isNull());
    for (const QPointF p : {QPointF(300.5, 200.5), QPointF(120.5, 80.5)}) {
      const QPointF from = map.inverted().map(p);
      const QColor expected = picture.pixel(from.toPoint());
      const QColor got = painted.pixel(p.toPoint());
      // Smoothed across neighbours that differ by one in red and green.
      QVERIFY2(std::abs(got.red() - expected.red()) <= 2 &&
                   std::abs(got.green() - expected.green()) <= 2,
               qPrintable(QString("%1 %2").arg(got.name(), expected.name())));
    }
  }

  void fittedViewReadsTheReducedPictureOnce() {
    auto source = std::make_shared<GatedSource>(Numbered({4000, 3000}));
    source->Open();
    RegionCache cache(source, 64 << 20);
    // Shown in 500 x 375 pixels: level 3, 500 x 375, the whole picture.
    const QTransform map = QTransform::fromScale(0.125, 0.125);
    QVERIFY(!PaintedWhole(cache, map, {500, 375}).isNull());
    QCOMPARE(source->Asked(), std::vector<QRect>{QRect(0, 0, 4000, 3000)});
    QVERIFY(!PaintedWhole(cache, map, {500, 375}).isNull());
    QCOMPARE(source->Asked().size(), 1u);
  }

  void aViewThatMovesOnCancelsItsRead() {
    auto source = std::make_shared<GatedSource>(Numbered({4000, 3000}));
    RegionCache cache(source, 64 << 20);
    QImage canvas(400, 300, QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&](QPointF corner) {
      QPainter painter(&canvas);
      cache.Paint(painter, QTransform::fromTranslate(-corner.x(), -corner.y()),
                  QRectF(0, 0, 400, 300));
    };
    paint({0, 0});
    QTRY_COMPARE(source->Asked().size(), 1u);
    paint({3500, 2600});  // the far corner, at full detail as well
    QTRY_COMPARE(source->Cancelled(), 1);
    source->Open();
    QTRY_COMPARE(source->Asked().size(), 2u);
    QVERIFY(source->Asked()[1].contains(QRect(3500, 2600, 400, 300)));
    QVERIFY(!source->Asked()[1].intersects(QRect(0, 0, 400, 300)));
    QVERIFY(!PaintedWhole(cache, QTransform::fromTranslate(-3500, -2600),
                          {400, 300})
                 .isNull());
  }

  void heldPixelsStayWithinTheBudget() {
    const qint64 budget = 4 << 20;  // 16 tiles
    const QImage picture = Numbered({4096, 4096});
    RegionCache cache(HeldPicture(picture), budget);
    // The fitted view first: its coarse levels stay.
    QVERIFY(
        !PaintedWhole(cache, QTransform::fromScale(0.125, 0.125), {512, 512})
             .isNull());
    const qint64 coarse = cache.HeldBytes();
    for (int step = 0; step < 12; ++step) {
      const QTransform map =
          QTransform::fromTranslate(-300.0 * step, -250.0 * step);
      const QImage painted = PaintedWhole(cache, map, {500, 400});
      QVERIFY(!painted.isNull());
      QCOMPARE(QColor(painted.pixel(0, 0)),
               QColor(picture.pixel(300 * step, 250 * step)));
      QVERIFY(cache.HeldBytes() <= budget + coarse);
    }
  }

  void missingDetailIsStoodInForByCoarserPixels() {
    auto source = std::make_shared<GatedSource>(Numbered({2048, 2048}));
    source->Open();
    RegionCache cache(source, 64 << 20);
    QVERIFY(!PaintedWhole(cache, QTransform::fromScale(0.25, 0.25), {512, 512})
                 .isNull());
    // Zoomed in, before the finer read is through: no hole.
    QImage canvas(512, 512, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
      QPainter painter(&canvas);
      cache.Paint(painter, QTransform::fromScale(2, 2), QRectF(0, 0, 512, 512));
    }
    QVERIFY(!cache.Complete());
    QCOMPARE(qAlpha(canvas.pixel(300, 300)), 255);
  }
};

QTEST_MAIN(RegionCacheTest)
#include "region_cache_test.moc"
