#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "magnifier.h"
#include "marks_overlay.h"
#include "picture_view.h"

using namespace mnx;

namespace {

// Every pixel tells where it lies: red is x, green is y.
QImage Gradient(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x, y, 0));
  }
  return image;
}

}  // namespace

class ViewWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  // Away from the crosshair, each widget pixel shows the picture pixel the
  // enlargement puts there, and the pixel under the pointer is at the centre.
  void magnifierEnlargesAroundThePixel() {
    const QImage picture = Gradient(250, 250);
    Magnifier magnifier(nullptr);
    for (int m : {2, 4, 8}) {
      magnifier.SetMagnification(m);
      magnifier.Show(picture, QPointF(120.7, 100.2), "1.00\t2.00");
      const QImage shown = magnifier.grab().toImage();
      const int across = Magnifier::kSide / m;
      for (const QPoint at : {QPoint(20, 30), QPoint(130, 140),
                              QPoint(Magnifier::kSide / 2 + m / 2,
                                     Magnifier::kSide / 2 + m / 2)}) {
        // QPoint's division rounds; a widget pixel belongs to the picture
        // pixel it starts in.
        const QPoint source(120 - across / 2 + at.x() / m,
                            100 - across / 2 + at.y() / m);
        QCOMPARE(shown.pixel(at), picture.pixel(source));
      }
    }
  }

  void magnifierShowsGreyBeyondThePicture() {
    Magnifier magnifier(nullptr);
    magnifier.Show(Gradient(50, 50), QPointF(2, 2), "");
    const QImage shown = magnifier.grab().toImage();
    QCOMPARE(shown.pixel(20, 20), qRgb(128, 128, 128));
    QCOMPARE(shown.pixel(100, 100), qRgb(2 + (100 - 80) / 4, 2 + 5, 0));
  }

  void magnifierOffersTwoFourAndEight() {
    Magnifier magnifier(nullptr);
    QCOMPARE(magnifier.magnification(), 4);
    magnifier.SetMagnification(8);
    QCOMPARE(magnifier.magnification(), 8);
    magnifier.SetMagnification(3);
    QCOMPARE(magnifier.magnification(), 4);
  }

  // The coordinate text shows under the enlarged square.
  void magnifierWritesTheCoordinatesBelow() {
    Magnifier magnifier(nullptr);
    magnifier.Show(Gradient(50, 50), QPointF(25, 25), "");
    const QImage empty = magnifier.grab().toImage();
    magnifier.Show(Gradient(50, 50), QPointF(25, 25), "12.50\t3.25");
    const QImage written = magnifier.grab().toImage();
    const QRect strip(1, Magnifier::kSide + 1, Magnifier::kSide - 2,
                      magnifier.height() - Magnifier::kSide - 2);
    QCOMPARE(written.copy(QRect(0, 0, Magnifier::kSide, Magnifier::kSide)),
             empty.copy(QRect(0, 0, Magnifier::kSide, Magnifier::kSide)));
    QVERIFY(written.copy(strip) != empty.copy(strip));
  }

  void magnifierFollowsBesideThePointer() {
    QWidget window;
    window.resize(800, 600);
    PictureView view(&window);
    view.setGeometry(10, 10, 502, 502);  // a 500 pixel picture area
    view.SetPicture(Gradient(250, 250));
    Magnifier magnifier(&window);
    // What the window's transform gives for the pointer there: the middle
    // of the device pixel, on a picture drawn at twice its size.
    const ViewTransform transform =
        FittedView({150, 150, 502 * 15, 502 * 15}, {{250, 250}, {15, 1}});
    const PicturePoint pixel =
        *transform.PictureFromArea(transform.AreaFromPointer({101, 201}));
    magnifier.Follow(view, QPointF(101, 201), pixel, "a\tb");
    QCOMPARE(magnifier.pos(), QPoint(111 + 16, 211 - magnifier.height() / 2));
    const QImage shown = magnifier.grab().toImage();
    const QPoint centre(Magnifier::kSide / 2 + 2, Magnifier::kSide / 2 + 2);
    QCOMPARE(shown.pixel(centre), qRgb(50, 100, 0));
  }

  void marksDrawCrossesAndPairLines() {
    MarksOverlay overlay(nullptr);
    overlay.resize(200, 150);
    Marks marks;
    marks.points = {{1500, 750}};                 // pixel (100, 50)
    marks.pairs = {{{150, 1950}, {2850, 1950}}};  // y 130, x 10 to 190
    ViewTransform view;  // the overlay at the view's corner, 15 twips a pixel
    overlay.SetMarks(marks, Marks{}, view);
    const QImage shown = overlay.grab().toImage();
    const QRgb mark = qRgb(255, 0, 255);
    for (const QPoint at : {QPoint(100, 50), QPoint(96, 50), QPoint(100, 54),
                            QPoint(100, 130), QPoint(20, 130)}) {
      QCOMPARE(shown.pixel(at), mark);
    }
    for (const QPoint at : {QPoint(102, 52), QPoint(100, 60), QPoint(5, 130)}) {
      QVERIFY(shown.pixel(at) != mark);
    }
    overlay.SetMarks(Marks{}, Marks{}, view);
    QVERIFY(overlay.grab().toImage().pixel(100, 50) != mark);
  }

  // Both lie over the picture; a click there still reaches the picture.
  void clicksGoThroughToThePicture() {
    QWidget window;
    window.resize(600, 400);
    PictureView view(&window);
    view.setGeometry(0, 0, 400, 300);
    MarksOverlay overlay(&view);
    overlay.setGeometry(view.rect());
    Magnifier magnifier(&window);
    magnifier.move(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy presses(&view, &PictureView::mousePressed);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      QPoint(50, 50));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      QPoint(250, 150));
    QCOMPARE(presses.count(), 2);
  }
};

QTEST_MAIN(ViewWidgetsTest)
#include "view_widgets_test.moc"
