/*
 * Checks the overlays laid on a picture view: the magnifier, which follows the pointer only while
 * switched on and hides when the pointer leaves, and the marks layer, which draws listed points
 * where the scales put them and keeps the view's size. Before each test, init builds a fresh
 * window, a view at (8, 152) holding a white 300 x 200 picture, and the overlays, then waits until
 * the window is shown.
 */
#include "picture_overlays.h"

#include <QTest>

#include "magnifier.h"
#include "marks_overlay.h"
#include "picture_view.h"

using namespace mnx;

class PictureOverlaysTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(800, 600);
    view_ = new PictureView(window_.get());
    view_->setGeometry(8, 152, 467, 400);
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    view_->SetPicture(picture);
    overlays_ = new PictureOverlays(view_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  // Dropping the window after each test lets init start the next from nothing.
  void cleanup() { window_.reset(); }

  void magnifierFollowsOnlyWhenSwitchedOn() {
    const PicturePoint pixel{31, 29};
    overlays_->PointerMoved(QPointF(50, 60), pixel, "1.00\t2.00");
    QVERIFY(overlays_->magnifier()->isHidden());
    overlays_->SetOptions({.magnifier = true, .magnification = 8});
    overlays_->PointerMoved(QPointF(50, 60), pixel, "1.00\t2.00");
    QVERIFY(overlays_->magnifier()->isVisible());
    QCOMPARE(overlays_->magnifier()->magnification(), 8);
    QCOMPARE(overlays_->magnifier()->text(), QString("1.00\t2.00"));
    // The expected x is the view's left edge of 8, plus the pointer's 50, plus a gap of 16: 74.
    QCOMPARE(overlays_->magnifier()->x(), 8 + 50 + 16);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view_, &leave);
    QVERIFY(overlays_->magnifier()->isHidden());
    overlays_->SetOptions({.magnifier = false});
    overlays_->PointerMoved(QPointF(50, 60), pixel, "1.00\t2.00");
    QVERIFY(overlays_->magnifier()->isHidden());
  }

  // One point at data (0, 0): where the x scale's origin is. A new scale
  // moves it; switched off, nothing shows.
  void marksFollowTheScales() {
    const MarkArea area{{120, 2280, 7005, 6000}, 15};
    const ViewTransform view = FittedView(area.imgBild, {{300, 200}, {15, 1}});
    // One listed point at (0, 0), read with '.' as the decimal sign.
    overlays_->ListChanged("0.00\t0.00\r\n", '.');
    overlays_->Place({{0, 0.05, 1620, false}, {0, -0.05, 3780, false}}, area,
                     false, view);
    const QRgb mark = qRgb(255, 0, 255);
    QCOMPARE(overlays_->marks()->grab().toImage().pixel(100, 100), mark);
    // Moving the x scale's first point from 1620 to 2370 shifts the origin's mark from x = 100 to
    // x = 150.
    overlays_->Place({{0, 0.05, 2370, false}, {0, -0.05, 3780, false}}, area,
                     false, view);
    const QImage moved = overlays_->marks()->grab().toImage();
    QVERIFY(moved.pixel(100, 100) != mark);
    QCOMPARE(moved.pixel(150, 100), mark);
    overlays_->SetOptions({.showMarks = false});
    QVERIFY(overlays_->marks()->isHidden());
  }

  void marksCoverTheWholePictureAfterAResize() {
    // Only the view is resized; the marks must follow it alone.
    view_->resize(300, 250);
    QCOMPARE(overlays_->marks()->geometry(), view_->rect());
  }

 private:
  std::unique_ptr<QWidget> window_;
  PictureView* view_ = nullptr;
  PictureOverlays* overlays_ = nullptr;
};

QTEST_MAIN(PictureOverlaysTest)
#include "picture_overlays_test.moc"
