#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "form1.h"
#include "picture_view.h"
#include "quiet_qt_platform.h"
#include "twips.h"

using namespace mnx;

// The bars stay on the picture's features when the window changes the
// picture area, so a calibrated picture point reads the same afterwards.
class BarsFollowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    picture_ = dir_.filePath("chart.png");
    QImage chart(800, 600, QImage::Format_RGB32);
    chart.fill(Qt::white);
    QVERIFY(chart.save(picture_));
    window_ = std::make_unique<Form1>(platform_);
    platform_.AttachTo(window_->pictureView());
    window_->Start(picture_);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void aPicturePointReadsTheSameAfterResizing() {
    const QSize start = window_->size();
    const Reading before = ReadPoint();
    const auto step = [&](const char* what) {
      QCoreApplication::processEvents();
      const Reading now = ReadPoint();
      QVERIFY2(qAbs(now.x - before.x) <= now.perPixelX, what);
      QVERIFY2(qAbs(now.y - before.y) <= now.perPixelY, what);
    };
    window_->resize(start + QSize(240, 90));
    step("wider and taller");
    window_->resize(start + QSize(-160, 200));
    step("narrower, much taller");
    window_->resize(start - QSize(120, 150));
    step("smaller");
    window_->resize(start);
    step("back");
    window_->showMaximized();
    QTRY_VERIFY(window_->isMaximized());
    step("maximised");
    window_->showNormal();
    QTRY_VERIFY(!window_->isMaximized());
    step("restored");
  }

  void aNewPictureLeavesTheBarsOverItWhereTheyAre() {
    // The bars follow the larger picture area, down to its lower edge.
    window_->resize(window_->size() + QSize(200, 100));
    QCoreApplication::processEvents();
    const Bars before = window_->state().bars;
    window_->Open(picture_);
    QCoreApplication::processEvents();
    const Bars& after = window_->state().bars;
    // The new picture carries no bar along ...
    QCOMPARE(after.yAchse.left, before.yAchse.left);
    QCOMPARE(after.xTick.left, before.xTick.left);
    QCOMPARE(after.yTick, before.yTick);
    // ... but the x axis bar, now below the smaller area and the window,
    // comes up onto the picture's lower edge with its marker.
    const Rect& img = window_->state().layout.imgBild;
    QVERIFY(before.xAchse.top > img.top + img.height);
    // (The window then takes the size in whole pixels, which may move the
    // area's edge by less than a pixel.)
    QVERIFY(qAbs(ReferencePositionsOf(after).ys - (img.top + img.height)) <
            Twips::ForWidget(*window_).perPixel());
    QCOMPARE(after.xTick.top - after.xAchse.top,
             before.xTick.top - before.xAchse.top);
  }

 private:
  struct Reading {
    double x, y;
    double perPixelX, perPixelY;  // what one pixel is worth on each axis
  };

  // Points at the same place of the picture, wherever the area lies now.
  Reading ReadPoint() {
    QWidget* area = window_->pictureView();
    const QPoint at(qRound(area->width() * 0.62),
                    qRound(area->height() * 0.37));
    QTest::mouseMove(area, at);
    const QString text = QString::fromStdString(window_->state().lblCoords);
    const QStringList xy = text.split('\t');
    const ReferencePositions r = ReferencePositionsOf(window_->state().bars);
    const double perPixel = Twips::ForWidget(*window_).perPixel();
    return {xy.value(0).toDouble(), xy.value(1).toDouble(),
            100.0 / ((r.xe - r.xs) / perPixel),
            80.0 / ((r.ys - r.ye) / perPixel)};
  }

  QTemporaryDir dir_;
  QString picture_;
  QuietQtPlatform platform_;
  std::unique_ptr<Form1> window_;
};

QTEST_MAIN(BarsFollowTest)
#include "bars_follow_test.moc"
