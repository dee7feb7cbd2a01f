// The calibration through the real window: the two-click definition read
// back at the pixels clicked, F3 on pictures drawn at and off their
// proportions, and what a pointer over a drawn picture points at. Run on a
// screen of plain pixels and again on one of twice the pixels.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "app/settings_change.h"
#include "axes/bars.h"
#include "bar_widget.h"
#include "form1.h"
#include "picture_view.h"
#include "quiet_qt_platform.h"

using namespace mnx;

namespace {

struct Reading {
  double x = 0;
  double y = 0;
};

}  // namespace

class CalibrationTest : public QObject {
  Q_OBJECT

 private slots:
  // The scaled run says which device pixel ratio its screen has, so it
  // cannot pass at the plain one unnoticed.
  void initTestCase() {
    const QByteArray ratio = qgetenv("MENSURIX_DEVICE_RATIO");
    if (!ratio.isEmpty()) QCOMPARE(qApp->devicePixelRatio(), ratio.toDouble());
  }
  void init() { window_.reset(); }
  void cleanup() { window_.reset(); }

  void clickedPixelsReadTheTypedValues_data() {
    QTest::addColumn<int>("thickness");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("onBars");
    QTest::newRow("bare picture") << 2 << Qt::LeftButton << false;
    QTest::newRow("right button, thin bars") << 1 << Qt::RightButton << false;
    QTest::newRow("thick bars") << 6 << Qt::LeftButton << false;
    QTest::newRow("corners on the bars") << 2 << Qt::LeftButton << true;
    QTest::newRow("corners on thick bars, right button")
        << 6 << Qt::RightButton << true;
  }

  // Recalibrating presses where the bars already are: those presses are
  // clicks of the definition too, and grab no bar.
  void clickedPixelsReadTheTypedValues() {
    QFETCH(int, thickness);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, onBars);
    Open(800, 600);
    SettingBoxChanged(window_->state(), SettingBox::Achsendicke,
                      std::to_string(thickness), '.');
    QPoint first(60, 40);
    QPoint second(400, 280);
    if (onBars) {
      Define(first, second, Qt::LeftButton);
      Move(QPoint(450, 330));  // the long bars re-fit
      // On the y axis bar and on the x axis bar.
      first = QPoint(60, 150);
      second = QPoint(250, 280);
      for (const QPoint& corner : {first, second}) {
        QVERIFY(qobject_cast<BarWidget*>(window_->childAt(OnWindow(corner))));
      }
    }
    Define(first, second, button);
    QCOMPARE(window_->state().modes.achsenDurchKlick, 0);
    QVERIFY(!window_->state().drag.ziehModus);

    Type("txtEndeX", "1000");
    Type("txtEndeY", "500");
    // Hidden, the bars leave the clicked pixels to the picture.
    QTest::mouseClick(window_->findChild<QCheckBox*>("chkAchsenVerstecken"),
                      Qt::LeftButton);
    // A twentieth of a device pixel in value terms.
    const double twentieth = 0.05 / picture_->devicePixelRatioF();
    const double perPixelX = 1000.0 / (second.x() - first.x());
    const double perPixelY = 500.0 / (second.y() - first.y());
    const Reading top = ReadAt(first);
    QVERIFY2(std::fabs(top.x) <= twentieth * perPixelX, qPrintable(Text()));
    QVERIFY2(std::fabs(top.y - 500) <= twentieth * perPixelY,
             qPrintable(Text()));
    const Reading bottom = ReadAt(second);
    QVERIFY2(std::fabs(bottom.x - 1000) <= twentieth * perPixelX,
             qPrintable(Text()));
    QVERIFY2(std::fabs(bottom.y) <= twentieth * perPixelY, qPrintable(Text()));
  }

  void equalScaleMeasuresASquareOneToOne_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("stretched");
    QTest::newRow("4:3") << QSize(800, 600) << false;
    QTest::newRow("3:4") << QSize(600, 800) << false;
    QTest::newRow("4:3 stretched") << QSize(800, 600) << true;
    QTest::newRow("3:4 stretched") << QSize(600, 800) << true;
  }

  // The x axis on the top edge of a square, F3, and the square's left edge
  // measures as long as its top edge, in every layout of the picture.
  void equalScaleMeasuresASquareOneToOne() {
    QFETCH(QSize, size);
    QFETCH(bool, stretched);
    Open(size.width(), size.height());
    if (stretched) {
      chkBildStretch_Click(window_->state(), true);
      Move(QPoint(5, 5));
    }
    const double side = 0.5 * std::min(size.width(), size.height());
    const QPointF topLeft(0.25 * size.width(), 0.25 * size.height());
    const QPointF topRight = topLeft + QPointF(side, 0);
    const QPointF bottomLeft = topLeft + QPointF(0, side);
    Define(Shown(topLeft), Shown(topRight), Qt::LeftButton);
    Type("txtEndeX", "100");
    QTest::keyClick(sink_, Qt::Key_F3);
    QVERIFY(!window_->state().settings.bildStrecken);
    Type("txtEndeY", "100");
    QTest::mouseClick(window_->findChild<QCheckBox*>("chkAchsenVerstecken"),
                      Qt::LeftButton);

    // The corners as the window now draws the picture, and the middles of
    // the pixels that show them, on the picture's own pixels.
    const QPoint a = Shown(topLeft), b = Shown(topRight), c = Shown(bottomLeft);
    const Reading ra = ReadAt(a), rb = ReadAt(b), rc = ReadAt(c);
    const double perPixelX = (rb.x - ra.x) / (Middle(b).x() - Middle(a).x());
    const double perPixelY = (ra.y - rc.y) / (Middle(c).y() - Middle(a).y());
    QVERIFY2(std::fabs(perPixelY / perPixelX - 1) < 0.005,
             qPrintable(QString("%1 %2").arg(perPixelX).arg(perPixelY)));
  }

  // Features of the picture, each one picture pixel, clicked where they
  // show darkest: with the axes laid on the picture's own pixel grid, the
  // readings miss the features' middles by nothing on average. A pointer
  // read at its pixel's corner would miss them by half a screen pixel.
  void aClickReadsTheMiddleOfTheFeatureUnderIt() {
    QImage picture(1600, 1200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QList<int> columns;
    for (int k = 0; k < 16; ++k) {
      columns.append(300 + 67 * k);
      picture.setPixel(columns.last(), 600, qRgb(0, 0, 0));
    }
    Open(picture);
    // The y axis bar on the picture's left edge, the x marker on its right.
    Form1State& s = window_->state();
    const ViewTransform view = FittedView(s);
    CentreColumnAt(s.bars.yAchse,
                   s.layout.imgBild.left + view.AreaFromPicture({0, 0})->x);
    CentreColumnAt(s.bars.xTick,
                   s.layout.imgBild.left + view.AreaFromPicture({1600, 0})->x);
    Type("txtEndeX", "1600");

    const QImage shown = picture_->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const int row = int(Shown(QPointF(0, 600.5)).y() * ratio);
    double sum = 0;
    for (int column : columns) {
      const int near = int(Shown(QPointF(column + 0.5, 0)).x() * ratio);
      int darkest = near;
      for (int x = near - 3; x <= near + 3; ++x) {
        if (qRed(shown.pixel(x, row)) < qRed(shown.pixel(darkest, row))) {
          darkest = x;
        }
      }
      // The pointer over that device pixel, as the window system reports it.
      const QPointF at(darkest / ratio, row / ratio);
      QMouseEvent move(QEvent::MouseMove, at, picture_->mapToGlobal(at),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(picture_, &move);
      sum += Text().section('\t', 0, 0).toDouble() - (column + 0.5);
    }
    // One device pixel in picture pixels.
    const double pixel = 1600.0 / (picture_->contentsRect().width() * ratio);
    const double mean = sum / columns.size();
    QVERIFY2(std::fabs(mean) < 0.15 * pixel,
             qPrintable(QString("mean %1, pixel %2").arg(mean).arg(pixel)));
  }

 private:
  void Open(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(230, 230, 230));
    Open(picture);
  }

  void Open(const QImage& picture) {
    const QString path = dir_.filePath("picture.png");
    QVERIFY(picture.save(path));
    window_ = std::make_unique<Form1>(platform_);
    platform_.AttachTo(window_->pictureView());
    window_->Start(path);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    picture_ = window_->pictureView();
    sink_ = window_->findChild<QLineEdit*>("txtCoords");
    QCOMPARE(picture_->fullSize(), picture.size());
  }

  // Key A and two presses through the window, where the pointer is.
  void Define(QPoint first, QPoint second, Qt::MouseButton button) {
    Move(QPoint(5, 5));
    QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {},
                      OnWindow(QPoint(5, 5)));
    QTest::keyClick(sink_, Qt::Key_A);
    QCOMPARE(window_->state().modes.achsenDurchKlick, -1);
    for (const QPoint& corner : {first, second}) {
      Move(corner);
      QTest::mouseClick(window_->windowHandle(), button, {}, OnWindow(corner));
    }
  }

  void Type(const char* box, const QString& text) {
    auto* edit = window_->findChild<QLineEdit*>(box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  void Move(QPoint inPicture) {
    QTest::mouseMove(window_->windowHandle(), OnWindow(inPicture));
  }

  Reading ReadAt(QPoint inPicture) {
    Move(inPicture);
    const QStringList xy = Text().split('\t');
    return {xy.value(0).toDouble(), xy.value(1).toDouble()};
  }

  QString Text() const {
    return QString::fromStdString(window_->state().lblCoords);
  }

  QPoint OnWindow(QPoint inPicture) const {
    return picture_->mapTo(window_.get(), inPicture);
  }

  // The view pixel that shows a place on the picture's own pixels, and the
  // middle of a view pixel there: the test's own reckoning from where the
  // view draws the picture.
  QPoint Shown(QPointF onPicture) const {
    const QRect inside = picture_->contentsRect();
    const QSize full = picture_->fullSize();
    return inside.topLeft() +
           QPoint(
               int(std::floor(onPicture.x() * inside.width() / full.width())),
               int(std::floor(onPicture.y() * inside.height() /
                              full.height())));
  }
  QPointF Middle(QPoint view) const {
    const QRect inside = picture_->contentsRect();
    const QSize full = picture_->fullSize();
    const qreal half = 0.5 / picture_->devicePixelRatioF();
    return {(view.x() - inside.left() + half) * full.width() / inside.width(),
            (view.y() - inside.top() + half) * full.height() / inside.height()};
  }

  QTemporaryDir dir_;
  QuietQtPlatform platform_;
  std::unique_ptr<Form1> window_;
  PictureView* picture_ = nullptr;
  QLineEdit* sink_ = nullptr;
};

QTEST_MAIN(CalibrationTest)
#include "calibration_test.moc"
