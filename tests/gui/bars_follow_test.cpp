#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>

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
  void cleanup() {
    window_.reset();
    QFile::remove(project());
  }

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
    // The bars follow the larger picture area, down to its lower edge. (The
    // window stays on the screen, which would otherwise take it back.)
    window_->resize(window_->size() + QSize(0, 20));
    QCoreApplication::processEvents();
    const Bars before = window_->state().bars;
    // A wider picture at the same width is lower.
    const QString wide = dir_.filePath("wide.png");
    QImage strip(800, 500, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QVERIFY(strip.save(wide));
    window_->Open(wide);
    QCoreApplication::processEvents();
    const Bars& after = window_->state().bars;
    // The new picture carries no bar along ...
    QCOMPARE(after.yAchse.left, before.yAchse.left);
    QCOMPARE(after.xTick.left, before.xTick.left);
    QCOMPARE(after.yTick, before.yTick);
    // ... but the x axis bar, now below the lower area, comes up onto the
    // picture's lower edge with its marker.
    const Rect& img = window_->state().layout.imgBild;
    QVERIFY(before.xAchse.top > img.top + img.height);
    // (The window then takes the size in whole pixels, which may move the
    // area's edge by less than a pixel.)
    QVERIFY(qAbs(ReferencePositionsOf(after).ys - (img.top + img.height)) <
            Twips::ForWidget(*window_).perPixel());
    QCOMPARE(after.xTick.top - after.xAchse.top,
             before.xTick.top - before.xAchse.top);
  }

  void aRestoredProjectKeepsItsBars_data() {
    QTest::addColumn<bool>("maximised");
    QTest::newRow("Normal") << false;
    QTest::newRow("Maximised") << true;
  }

  // Saved, closed and opened again, three times over: the window takes the
  // project's state and size, which moves no bar, so the bars stay where
  // the file puts them and nothing asks to be saved.
  void aRestoredProjectKeepsItsBars() {
    QFETCH(bool, maximised);
    if (maximised) {
      window_->showMaximized();
      QTRY_VERIFY(window_->isMaximized());
    }
    // The user drags the y axis bar a little to the right.
    auto* yAchse = window_->findChild<QWidget*>("lblYAchse");
    QTest::mousePress(yAchse, Qt::LeftButton, {}, QPoint(1, 5));
    QTest::mouseMove(yAchse, QPoint(21, 5));
    QTest::mouseRelease(yAchse, Qt::LeftButton, {}, QPoint(21, 5));
    Save();
    const QStringList saved = BarLines();
    QCOMPARE(saved.size(), 16);
    const std::array<Rect, 4> bars = Places();

    for (int round = 1; round <= 3; ++round) {
      QVERIFY(CloseUnasked());
      window_ = std::make_unique<Form1>(platform_);
      platform_.AttachTo(window_->pictureView());
      window_->Start(picture_);
      QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
      QTRY_COMPARE(window_->isMaximized(), maximised);
      QCoreApplication::processEvents();
      QVERIFY(Places() == bars);
      QFile::remove(project());
      Save();
      QCOMPARE(BarLines(), saved);
    }
    QVERIFY(CloseUnasked());
  }

 private:
  std::array<Rect, 4> Places() const {
    const Bars& b = window_->state().bars;
    return {b.xAchse, b.xTick, b.yAchse, b.yTick};
  }

  QString project() const { return dir_.filePath("chart.mnx"); }

  void Save() {
    window_->findChild<QAction*>("mnuSaveSettings")->trigger();
    QVERIFY(QFile::exists(project()));
  }

  QStringList BarLines() const {
    QFile file(project());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll())
        .split("\r\n")
        .filter(QRegularExpression("^lbl[XY](Achse|Tick)\\."));
  }

  // Closes the window; false when a question came up (it is cancelled).
  bool CloseUnasked() {
    bool asked = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        asked = true;
        box->close();
      }
    });
    guard.start(10);
    const bool closed = window_->close();
    return closed && !asked;
  }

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
