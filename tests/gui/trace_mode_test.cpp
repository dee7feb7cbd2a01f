/*
 * Draws a red sine-shaped curve chart into the main window's picture view. Before each test, init
 * calibrates the bars with ranges 0 to 320 and 0 to 260 through a click on PicAchsen and two
 * picture clicks at (40, 20) and (360, 280), then enters the trace mode with F9. The tests click
 * or drag on the picture through ViewPixel and read the outcome from the state's point list, the
 * trace panel's message label and the overlay's mask. They cover one-step undo, the step and
 * tolerance settings, a limiting box, the markers task, cancelling, and refused traces.
 */
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "fake_platform.h"
#include "form1.h"
#include "picture_view.h"
#include "trace_overlay.h"

using namespace mnx;

namespace {

// The chart's curve in picture pixels: x 40 to 360 reads 0 to 320, y 280
// to 20 reads 0 to 260, so a value is its pixel's distance from the axes.
double Curve(double x) { return 150 + 60 * std::sin((x - 40) / 50); }

// A 400 by 300 white picture whose curve swings between y 90 and 210 around 150; at x 40 it passes
// y 150.
QImage Chart() {
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(200, 0, 0), 2));
  QPainterPath path;
  path.moveTo(0, Curve(0));
  // Half-pixel steps keep the drawn line close to the sine.
  for (double x = 0.5; x <= 400; x += 0.5) path.lineTo(x, Curve(x));
  painter.drawPath(path);
  // A grey square on the curve's left: not its colour.
  painter.fillRect(10, 10, 20, 20, QColor(128, 128, 128));
  return image;
}

}  // namespace

// F9, a click on a curve and the panel's controls reach the core; the
// points reach the list as one step of its history.
class TraceModeTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<Form1>(platform_);
    window_->Start(QString());
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    // Set after Start, so the chart replaces the empty start picture.
    window_->pictureView()->SetPicture(Chart());
    sink_ = window_->findChild<QLineEdit*>("txtCoords");
    // The calibration strings are written straight into the state; the "0.0" formats give one
    // decimal, as in "64.0".
    Calibration& c = window_->state().calibration;
    c.startX = "0";
    c.endeX = "320";
    c.startY = "0";
    c.endeY = "260";
    c.formatX = "0.0";
    c.formatY = "0.0";
    // The click on PicAchsen is followed by the two picture clicks that place the bars at the axis
    // ends.
    QTest::mouseClick(window_->findChild<QWidget*>("PicAchsen"),
                      Qt::LeftButton);
    ClickPicture(40, 20);
    ClickPicture(360, 280);
    // F9 on the sink enters the trace mode, so every test starts inside it.
    QTest::keyClick(sink_, Qt::Key_F9);
  }
  void cleanup() { window_.reset(); }

  void aClickTracesTheCurveIntoTheListAsOneStep() {
    QVERIFY(Panel()->isVisible());
    QVERIFY(window_->findChild<QAction*>("mnuTrace")->isChecked());
    ClickPicture(200, Curve(200));
    // The list fills after the click, so QTRY_VERIFY polls until it is no longer empty.
    QTRY_VERIFY(!List().isEmpty());
    // x 0 to 320 every 10 px; the bars lie where the clicks' screen pixels
    // put them, a fraction of a picture pixel from the drawn axes.
    const QStringList lines = List();
    // 0 to 320 every 10 gives 33 values; 32 is allowed when an end value falls just outside the
    // bars' fractional placement.
    QVERIFY(lines.size() == 32 || lines.size() == 33);
    for (int i = 0; i < lines.size(); ++i) {
      const QStringList xy = lines[i].split('\t');
      const double x = xy[0].toDouble();
      QVERIFY2(std::fabs(x - 10 * i) < 0.5, qPrintable(lines[i]));
      // The expected y is 280 minus the curve's pixel at 40 + x; at x 0 that is 280 - 150 = 130.
      QVERIFY2(std::fabs(xy[1].toDouble() - (280 - Curve(40 + x))) < 1,
               qPrintable(lines[i]));
    }
    QVERIFY(Message().startsWith(QString("%1 points added").arg(lines.size())));
    QVERIFY(Overlay()->isVisible());
    QVERIFY(!Overlay()->mask().isNull());

    // A single undo empties the list, so the whole run was one step of its history.
    QTest::keyClick(sink_, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(List().isEmpty());
  }

  void thePanelsSettingsReachTheRun() {
    auto* step = Panel()->findChild<QDoubleSpinBox*>("spnTraceStep");
    // Index 1 selects the data unit; with a step of 64 the run gives 0, 64 and so on up to 320,
    // six values.
    Panel()->findChild<QComboBox*>("cboTraceStepUnit")->setCurrentIndex(1);
    step->setValue(64);
    QCOMPARE(window_->state().trace.options.stepUnit, StepUnit::kData);
    ClickPicture(200, Curve(200));
    QTRY_VERIFY(!List().isEmpty());
    QStringList xs;
    for (const QString& line : List()) xs << line.split('\t')[0];
    QCOMPARE(xs,
             QStringList({"0.0", "64.0", "128.0", "192.0", "256.0", "320.0"}));

    // The layer follows the tolerance at once.
    auto* tolerance = Panel()->findChild<QDoubleSpinBox*>("spnTraceTolerance");
    // Counts the mask's pixels with a non-zero index, the ones the overlay marks.
    const auto marked = [this] {
      const QImage& mask = Overlay()->mask();
      int n = 0;
      for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) n += mask.pixelIndex(x, y) != 0;
      }
      return n;
    };
    const int before = marked();
    QVERIFY(before > 0);
    // The mask is recomputed as soon as the tolerance changes, with no new click; returning to
    // kToleranceRange.fallback gives back the first count, so init used that value.
    tolerance->setValue(0);
    QVERIFY(marked() < before);
    tolerance->setValue(kToleranceRange.fallback);
    QCOMPARE(marked(), before);
  }

  void aDraggedBoxLimitsTheTrace() {
    // A drag from (150, 40) to (250, 260) only sets the box; after the short wait the list is
    // still empty.
    QTest::mousePress(window_->pictureView(), Qt::LeftButton, {},
                      ViewPixel(150, 40));
    QTest::mouseMove(window_->pictureView(), ViewPixel(200, 150));
    QTest::mouseRelease(window_->pictureView(), Qt::LeftButton, {},
                        ViewPixel(250, 260));
    QVERIFY(window_->state().trace.box);
    QVERIFY(Overlay()->isVisible());
    QTest::qWait(50);
    QVERIFY(List().isEmpty());

    ClickPicture(200, Curve(200));
    QTRY_VERIFY(!List().isEmpty());
    const QStringList lines = List();
    // The box starts at picture x 150, that is 110 in data, and ends at 250, that is 210, so the
    // run stays within those limits.
    QVERIFY2(std::fabs(lines.first().split('\t')[0].toDouble() - 110) < 1,
             qPrintable(lines.first()));
    QVERIFY2(lines.last().split('\t')[0].toDouble() < 211,
             qPrintable(lines.last()));
  }

  void markersAreTheOtherChoice() {
    // Choosing markers changes both the task in the state and the panel's prompt.
    Panel()->findChild<QRadioButton*>("optTraceMarkers")->click();
    QCOMPARE(window_->state().trace.options.task, TraceTask::kMarkers);
    QVERIFY(Message().startsWith("Click on a marker"));
  }

  void aCancelledRunAddsNothing() {
    ClickPicture(200, Curve(200));
    // Esc during a run cancels it and adds nothing, with the mode still on.
    QTest::keyClick(sink_, Qt::Key_Escape);
    QTRY_COMPARE(Message(), QString("Cancelled: nothing added."));
    QVERIFY(List().isEmpty());
    QVERIFY(Panel()->isVisible());
    // Without a run Esc leaves the mode.
    QTest::keyClick(sink_, Qt::Key_Escape);
    QVERIFY(!Panel()->isVisible());
    QVERIFY(!Overlay()->isVisible());
    QVERIFY(!window_->findChild<QAction*>("mnuTrace")->isChecked());
  }

  void whatCannotBeTracedSaysWhyAndAddsNothing() {
    // A click on white finds no curve, so a message explains the refusal.
    ClickPicture(200, 40);  // white
    QTRY_VERIFY(Message().startsWith("Nothing added: the picture shows only"));
    // With endeX equal to startX the x range is empty; this refusal comes at once, so no polling
    // is needed.
    window_->state().calibration.endeX = "0";
    ClickPicture(200, Curve(200));
    QVERIFY(Message().startsWith("Nothing added: set the bars"));
    QVERIFY(List().isEmpty());
  }

 private:
  // The view pixel that shows picture pixel (x, y).
  QPoint ViewPixel(double x, double y) {
    // Maps picture pixel to area and area to view using the fitted view of the current state,
    // dereferencing AreaFromPicture's result, then floors to a whole view pixel.
    const ViewTransform view = FittedView(window_->state());
    const ViewPoint v = view.ViewFromArea(*view.AreaFromPicture({x, y}));
    return QPoint(int(std::floor(v.x)), int(std::floor(v.y)));
  }
  // A left click there.
  void ClickPicture(double x, double y) {
    QTest::mouseClick(window_->pictureView(), Qt::LeftButton, {},
                      ViewPixel(x, y));
  }
  QWidget* Panel() { return window_->findChild<QWidget*>("frmTrace"); }
  TraceOverlay* Overlay() {
    return window_->findChild<TraceOverlay*>("traceOverlay");
  }
  QString Message() {
    return Panel()->findChild<QLabel*>("lblTraceMessage")->text();
  }
  QStringList List() {
    // Splits on CRLF and skips empty parts, so a trailing line break adds no line.
    return QString::fromStdString(window_->state().list.txtErg)
        .split("\r\n", Qt::SkipEmptyParts);
  }

  // Declared before the window, so the platform outlives it.
  FakePlatform platform_;
  std::unique_ptr<Form1> window_;
  QLineEdit* sink_ = nullptr;
};

// Creates the application and runs every private slot of TraceModeTest.
QTEST_MAIN(TraceModeTest)
#include "trace_mode_test.moc"
