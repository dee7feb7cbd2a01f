// Zoom and pan through the real window: the wheel, the keys and the middle
// button reach the view, and at 800 % a pointer over a picture pixel reads
// that pixel to a fraction.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "axes/bars.h"
#include "form1.h"
#include "picture_view.h"
#include "quiet_qt_platform.h"
#include "region_cache.h"

using namespace mnx;

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4500;

}  // namespace

class ZoomTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { Open(); }
  void cleanup() { window_.reset(); }

  // Each way in changes the zoom or the part shown as the core says, and
  // the picture place under a wheel's pointer stays under it.
  void wheelKeysAndMiddleButtonReachTheView() {
    const QPointF at(200, 150);
    const PicturePoint before = Under(at);
    Wheel(at, 120, Qt::ControlModifier);
    QCOMPARE(Zoom().zoom, kZoomStep);
    const PicturePoint after = Under(at);
    QVERIFY(std::fabs(after.x - before.x) < 1e-6);
    QVERIFY(std::fabs(after.y - before.y) < 1e-6);

    QTest::keyClick(window_.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(Zoom().zoom, kZoomStep * kZoomStep);
    QTest::keyClick(window_.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(Zoom().zoom, kZoomStep);

    const PlanePoint origin = Zoom().origin;
    Wheel(at, -120, Qt::NoModifier);
    QVERIFY(Zoom().origin.y > origin.y);
    QCOMPARE(Zoom().origin.x, origin.x);
    Wheel(at, -120, Qt::ShiftModifier);
    QVERIFY(Zoom().origin.x > origin.x);

    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(window_.get(), Qt::Key_Plus, Qt::ControlModifier);
    }
    const PlanePoint dragged = Zoom().origin;
    QTest::mousePress(picture_, Qt::MiddleButton, {}, at.toPoint());
    QMouseEvent move(QEvent::MouseMove, at + QPointF(-40, -30),
                     picture_->mapToGlobal(at + QPointF(-40, -30)),
                     Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(picture_, &move);
    QTest::mouseRelease(picture_, Qt::MiddleButton, {}, at.toPoint());
    QVERIFY(Zoom().origin.x > dragged.x);
    QVERIFY(Zoom().origin.y > dragged.y);
    // Panning adds no point.
    QVERIFY(window_->state().list.txtErg.empty());

    QTest::keyClick(window_.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(Zoom(), ZoomPan{});
    QVERIFY(!window_->findChild<QWidget*>("lblZoom")->isVisible());
  }

  // The bars calibrated to the picture's own pixels (x and y read the
  // picture column and row), the pointer over the middle of what the screen
  // shows of one black picture pixel at 800 % reads that pixel's middle.
  void aPointerAtEightHundredPercentReadsThePixel() {
    Form1State& s = window_->state();
    const ViewTransform fitted = FittedView(s);
    const auto areaX = [&](double x) {
      return s.layout.imgBild.left + fitted.AreaFromPicture({x, 0})->x;
    };
    const auto areaY = [&](double y) {
      return s.layout.imgBild.top + fitted.AreaFromPicture({0, y})->y;
    };
    CentreColumnAt(s.bars.yAchse, areaX(0));
    CentreColumnAt(s.bars.xTick, areaX(kWidth));
    CentreRowAt(s.bars.xAchse, areaY(0));
    CentreRowAt(s.bars.yTick, areaY(kHeight));
    for (const auto& [box, text] :
         {std::pair{"txtEndeX", "6000"}, std::pair{"txtEndeY", "4500"},
          std::pair{"txtFormatX", "0.000"}, std::pair{"txtFormatY", "0.000"}}) {
      auto* edit = window_->findChild<QLineEdit*>(box);
      edit->setFocus();
      edit->selectAll();
      QTest::keyClicks(edit, text);
    }
    const QPointF target = Shown(kDot);
    while (ZoomPercent(Zoom(), FittedView(s).Frame()) < 800) {
      Wheel(target, 120, Qt::ControlModifier);
    }
    QVERIFY(window_->findChild<QWidget*>("lblZoom")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(
        (picture_->grab(), picture_->cache() && picture_->cache()->Complete()),
        20000);
    const QImage shown = picture_->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    double sumX = 0;
    double sumY = 0;
    int dark = 0;
    // The zoom keeps the dot under the wheel's pointer; the search stays
    // near it, away from the zoom's text in the corner.
    const QRect near =
        QRect((target * ratio).toPoint() - QPoint(120, 120), QSize(240, 240))
            .intersected(shown.rect());
    for (int y = near.top(); y <= near.bottom(); ++y) {
      for (int x = near.left(); x <= near.right(); ++x) {
        if (qRed(shown.pixel(x, y)) < 64) {
          sumX += x;
          sumY += y;
          ++dark;
        }
      }
    }
    QVERIFY(dark > 36);
    const QPointF at(sumX / dark / ratio, sumY / dark / ratio);
    QMouseEvent move(QEvent::MouseMove, at, picture_->mapToGlobal(at),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture_, &move);
    const QStringList xy = QString::fromStdString(s.lblCoords).split('\t');
    QVERIFY2(std::fabs(xy.value(0).toDouble() - (kDot.x() + 0.5)) < 0.3,
             qPrintable(xy.join(' ')));
    QVERIFY2(std::fabs(xy.value(1).toDouble() - (kDot.y() + 0.5)) < 0.3,
             qPrintable(xy.join(' ')));
  }

  // The bars stay in the fitted view's twips whatever is shown: a project
  // saved while zoomed in and panned is the one saved at the fitted view.
  void aProjectSavedWhileZoomedIsTheFittedOnesBytes() {
    const QString project = dir_.filePath("wide.mnx");
    const auto save = [&] {
      QFile::remove(project);
      QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
      QFile file(project);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray fitted = save();
    QVERIFY(!fitted.isEmpty());
    for (int i = 0; i < 12; ++i) Wheel({150, 200}, 120, Qt::ControlModifier);
    Wheel({150, 200}, -360, Qt::ShiftModifier);
    QVERIFY(Zoom().zoom > 10);
    QCOMPARE(save(), fitted);
  }

 private:
  void Open() {
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(kDot, qRgb(0, 0, 0));
    const QString path = dir_.filePath("wide.png");
    QVERIFY(picture.save(path));
    window_ = std::make_unique<Form1>(platform_);
    platform_.AttachTo(window_->pictureView());
    window_->Start(path);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    picture_ = window_->pictureView();
  }

  void Wheel(QPointF at, int delta, Qt::KeyboardModifiers modifiers) {
    QWheelEvent wheel(at, picture_->mapToGlobal(at), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(picture_, &wheel);
  }

  ZoomPan Zoom() const { return window_->state().zoom; }

  PicturePoint Under(QPointF at) const {
    const ViewTransform view = FittedView(window_->state());
    return *view.PictureFromArea(view.AreaFromView({at.x(), at.y()}));
  }

  // Where the fitted view shows a picture pixel's middle.
  QPointF Shown(QPoint pixel) const {
    const ViewTransform view = FittedView(window_->state());
    const ViewPoint v = view.ViewFromArea(
        *view.AreaFromPicture({pixel.x() + 0.5, pixel.y() + 0.5}));
    return {v.x, v.y};
  }

  const QPoint kDot{3001, 2003};
  QTemporaryDir dir_;
  QuietQtPlatform platform_;
  std::unique_ptr<Form1> window_;
  PictureView* picture_ = nullptr;
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
