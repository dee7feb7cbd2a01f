/*
 * Tests the two panels, TwoClickPanel and HelpPanel, built alone with one Twips converter. It
 * checks their object names and titles, that they cover a red widget beneath them, and that each
 * child sits at its twip rectangle converted by ToPixels. It also checks each child's text, or for
 * pictures that PaintedBy matches DrawnAs, and the help captions' fonts. Further cases cover each
 * close button's own signal, ShowClickPicture's choice of picture, and that every drawing spans
 * its control at pixel ratios 1 and 2.
 */
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "drawn_pictures.h"
#include "help_panel.h"
#include "two_click_panel.h"

using namespace mnx;

namespace {

// The smallest rectangle holding every pixel the drawing touched.
QRect PaintedBounds(const QImage& image) {
  // Unions a 1×1 rectangle for each pixel with non-zero alpha; the result stays an empty QRect
  // when nothing was painted.
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 0) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

}  // namespace

class PanelsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Made without a parent for each test and deleted in cleanup, so visibility changes from one
    // test never carry into the next.
    twoClick_ = std::make_unique<TwoClickPanel>(twips_, nullptr);
    help_ = std::make_unique<HelpPanel>(twips_, nullptr);
  }
  void cleanup() {
    twoClick_.reset();
    help_.reset();
  }

  void panelsCarryTheirCaptions() {
    QCOMPARE(twoClick_->objectName(), QString("frmAchsen"));
    QCOMPARE(twoClick_->title(), QString("Achsen Modus"));
    QCOMPARE(help_->objectName(), QString("frameHelp"));
    QCOMPARE(help_->title(), QString("Help Modus"));
  }

  // Both panels lie over the list column, which must not show through.
  void panelsHideWhatLiesBelowThem_data() {
    QTest::addColumn<bool>("help");
    QTest::addColumn<QRect>("spot");  // twips where no control of it lies
    // For frmAchsen the spot falls inside ImgKlick(1)'s rectangle (x 120–2175, y 3120–5295), which
    // is hidden at start, so the panel's own background must cover it.
    QTest::newRow("frmAchsen") << false << QRect(1000, 4000, 15, 15);
    QTest::newRow("frameHelp") << true << QRect(240, 2800, 15, 15);
  }
  void panelsHideWhatLiesBelowThem() {
    QFETCH(bool, help);
    QFETCH(QRect, spot);
    QWidget window;
    window.resize(400, 400);
    auto* list = new QWidget(&window);
    list->setGeometry(window.rect());
    QPalette red = list->palette();
    red.setColor(QPalette::Window, Qt::red);
    list->setPalette(red);
    list->setAutoFillBackground(true);
    QWidget* panel = help
                         ? static_cast<QWidget*>(new HelpPanel(twips_, &window))
                         : new TwoClickPanel(twips_, &window);
    // The panel spans 2295×5415 twips from the window's corner, over the red widget.
    panel->setGeometry(twips_.ToPixels({0, 0, 2295, 5415}));
    // Samples the pixel at the top-left of the spot's converted rectangle in a grab of the whole
    // window.
    const QColor seen = window.grab().toImage().pixelColor(
        twips_.ToPixels(Rect{float(spot.x()), float(spot.y()), 15, 15})
            .topLeft());
    // Fails only for strong red (red above 200, green and blue below 60).
    QVERIFY(!(seen.red() > 200 && seen.green() < 60 && seen.blue() < 60));
  }

  void controlsSitAtTheirPlaces_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("drawing");
    // Text rows carry -1 as their drawing, and picture rows an empty text; the control name
    // doubles as the row name.
    const auto text = [](const char* panel, const char* name, QRect r,
                         const char* caption) {
      QTest::newRow(name) << QString(panel) << QString(name) << r
                          << QString(caption) << -1;
    };
    const auto picture = [](const char* panel, const char* name, QRect r,
                            Drawing d) {
      QTest::newRow(name) << QString(panel) << QString(name) << r << QString()
                          << int(d);
    };
    text("frmAchsen", "cmdAchsenClose", {1995, 165, 195, 270}, "x");
    text("frmAchsen", "Label7", {120, 480, 2055, 735}, "zwei Klicks erwartet");
    picture("frmAchsen", "ImgKlick(0)", {120, 840, 2055, 2175},
            Drawing::FirstClick);
    picture("frmAchsen", "ImgKlick(1)", {120, 3120, 2055, 2175},
            Drawing::SecondClick);
    text("frameHelp", "cmdHelpClose", {1980, 165, 195, 270}, "x");
    picture("frameHelp", "Picture1(0)", {840, 480, 495, 495}, Drawing::KeyUp);
    picture("frameHelp", "Picture1(1)", {360, 960, 495, 495}, Drawing::KeyLeft);
    picture("frameHelp", "Picture1(4)", {840, 960, 495, 495}, Drawing::KeyDown);
    picture("frameHelp", "Picture1(2)", {1320, 960, 495, 495},
            Drawing::KeyRight);
    text("frameHelp", "Label8", {240, 1560, 1575, 855},
         "Shift, Ctrl, Ctrl + Shift");
    picture("frameHelp", "Picture1(5)", {1560, 2640, 645, 975},
            Drawing::KeyEnter);
    picture("frameHelp", "Picture1(3)", {240, 3120, 1185, 495},
            Drawing::KeySpace);
    text("frameHelp", "Label9", {240, 3720, 1935, 375}, "Space, Enter");
  }

  void controlsSitAtTheirPlaces() {
    QFETCH(QString, panel);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(int, drawing);
    // Any panel name other than "frmAchsen" selects the help panel.
    QWidget* owner = panel == "frmAchsen"
                         ? static_cast<QWidget*>(twoClick_.get())
                         : help_.get();
    auto* widget = owner->findChild<QWidget*>(name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    // Controls must be direct children, because their geometry is relative to the panel.
    QCOMPARE(widget->parentWidget(), owner);
    const Rect r{float(place.x()), float(place.y()), float(place.width()),
                 float(place.height())};
    // The exact pixel rectangle must equal ToPixels of the twip rectangle, with no rounding slack.
    QCOMPARE(widget->geometry(), twips_.ToPixels(r));
    // Labels must also wrap their words.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      QCOMPARE(label->text(), text);
      QVERIFY(label->wordWrap());
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      QCOMPARE(button->text(), text);
    } else {
      // Anything that is neither a label nor a button must be a PictureControl showing its
      // expected drawing.
      auto* picture = qobject_cast<PictureControl*>(widget);
      QVERIFY(picture != nullptr);
      QCOMPARE(PaintedBy(*picture), DrawnAs(Drawing(drawing), picture->size()));
    }
  }

  void helpCaptionsAreBoldAtThirteenAndAHalfPoints() {
    for (const char* name : {"Label8", "Label9"}) {
      const QFont font = help_->findChild<QLabel*>(name)->font();
      QVERIFY2(font.bold(), name);
      // pointSizeF is compared exactly with 13.5.
      QCOMPARE(font.pointSizeF(), 13.5);
    }
  }

  void firstClickPictureShowsAtStart() {
    QVERIFY(!twoClick_->findChild<QWidget*>("ImgKlick(0)")->isHidden());
    QVERIFY(twoClick_->findChild<QWidget*>("ImgKlick(1)")->isHidden());
  }

  // Each close button fires only its own panel's closeClicked.
  void closeButtonsEmitCloseClicked() {
    QSignalSpy twoClickClosed(twoClick_.get(), &TwoClickPanel::closeClicked);
    QSignalSpy helpClosed(help_.get(), &HelpPanel::closeClicked);
    twoClick_->show();
    help_->show();
    QTest::mouseClick(twoClick_->findChild<QPushButton*>("cmdAchsenClose"),
                      Qt::LeftButton);
    QCOMPARE(twoClickClosed.count(), 1);
    QCOMPARE(helpClosed.count(), 0);
    QTest::mouseClick(help_->findChild<QPushButton*>("cmdHelpClose"),
                      Qt::LeftButton);
    QCOMPARE(helpClosed.count(), 1);
    QCOMPARE(twoClickClosed.count(), 1);
  }

  void showClickPictureShowsOnlyTheOneGiven_data() {
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<bool>("firstShown");
    QTest::addColumn<bool>("secondShown");
    // Calls run in order and the last one decides: 0 or 1 shows that picture alone, any other
    // index hides both.
    QTest::newRow("second click expected") << QList<int>{1} << false << true;
    QTest::newRow("first click expected again")
        << QList<int>{1, 0} << true << false;
    QTest::newRow("unknown index hides both")
        << QList<int>{1, 2} << false << false;
    QTest::newRow("negative index hides both")
        << QList<int>{-1} << false << false;
  }

  void showClickPictureShowsOnlyTheOneGiven() {
    QFETCH(QList<int>, calls);
    QFETCH(bool, firstShown);
    QFETCH(bool, secondShown);
    for (int index : calls) twoClick_->ShowClickPicture(index);
    QCOMPARE(!twoClick_->findChild<QWidget*>("ImgKlick(0)")->isHidden(),
             firstShown);
    QCOMPARE(!twoClick_->findChild<QWidget*>("ImgKlick(1)")->isHidden(),
             secondShown);
  }

  void drawingsFillTheirControlAtEachPixelRatio_data() {
    QTest::addColumn<int>("drawing");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    // These sizes equal the panels' twip sizes divided by 15; for example ImgKlick's 2055×2175
    // twips gives 137×145.
    const QSize button(25, 22), key(33, 33), space(79, 33), enter(43, 65),
        klick(137, 145);
    struct Row {
      const char* name;
      Drawing drawing;
      QSize size;
    };
    const Row rows[] = {{"PicAchsen icon", Drawing::AchsenButton, button},
                        {"picHelp icon", Drawing::HelpButton, button},
                        {"picSEM icon", Drawing::SemButton, button},
                        {"Up key", Drawing::KeyUp, key},
                        {"Left key", Drawing::KeyLeft, key},
                        {"Down key", Drawing::KeyDown, key},
                        {"Right key", Drawing::KeyRight, key},
                        {"Space bar", Drawing::KeySpace, space},
                        {"Enter key", Drawing::KeyEnter, enter},
                        {"first click", Drawing::FirstClick, klick},
                        {"second click", Drawing::SecondClick, klick}};
    for (const Row& row : rows) {
      for (qreal ratio : {1.0, 2.0}) {
        // Row names read like "Up key at 2x"; %g prints the ratio without trailing zeros.
        QTest::addRow("%s at %gx", row.name, ratio)
            << int(row.drawing) << row.size << ratio;
      }
    }
  }

  // Drawn at the pixel ratio, the shapes span the whole physical area, not
  // a logical-sized corner of it scaled up afterwards.
  void drawingsFillTheirControlAtEachPixelRatio() {
    QFETCH(int, drawing);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    PictureControl control(DrawingPainter(Drawing(drawing)), nullptr);
    control.resize(size);
    const QImage image = PaintedBy(control, ratio);
    // At ratio 2 a 33×33 key yields a 66×66 image.
    QCOMPARE(image.size(), size * ratio);
    const QRect painted = PaintedBounds(image);
    // More than half the width and height must be touched, which a logical-size drawing in one
    // corner of a ratio-2 image would not reach.
    QVERIFY(painted.width() > image.width() / 2);
    QVERIFY(painted.height() > image.height() / 2);
  }

 private:
  // The one converter shared by the panels and by the expected rectangles, so both sides convert
  // alike.
  const Twips twips_{15};
  std::unique_ptr<TwoClickPanel> twoClick_;
  std::unique_ptr<HelpPanel> help_;
};

QTEST_MAIN(PanelsTest)
#include "panels_test.moc"
