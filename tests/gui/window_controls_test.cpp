/*
 * Checks Form1's controls on a QuietQtPlatform. Mode buttons show their panel only after a left
 * press released over them. A panel opened over the list column covers the list. FittedCaption
 * texts fit their space without growing past the design size. Data rows repeat each check for
 * every button and gesture, and each row gets a fresh window from init.
 */
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

#include "fitted_caption.h"
#include "form1.h"
#include "quiet_qt_platform.h"

using namespace mnx;

class WindowControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<Form1>(platform_);
    platform_.AttachTo(window_->pictureView());
    window_->Start(QString());
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void modeButtonsTakeOnlyALeftClickReleasedOverThem_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<bool>("releasedOver");
    QTest::addColumn<bool>("shown");
    // Each pair is a mode button and the panel it shows.
    const char* pairs[][2] = {{"PicAchsen", "frmAchsen"},
                              {"picHelp", "frameHelp"},
                              {"picSEM", "frameSem"}};
    for (const auto& pair : pairs) {
      // Rows are named after the button and the gesture, for example "picSEM right click".
      const auto row = [&](const char* gesture, Qt::MouseButton mouseButton,
                           bool over, bool shown) {
        QTest::addRow("%s %s", pair[0], gesture)
            << QString(pair[0]) << QString(pair[1]) << mouseButton << over
            << shown;
      };
      row("left click", Qt::LeftButton, true, true);
      row("right click", Qt::RightButton, true, false);
      row("middle click", Qt::MiddleButton, true, false);
      // The left press is released outside the button, so this row must not show the panel.
      row("left press released elsewhere", Qt::LeftButton, false, false);
    }
  }

  void modeButtonsTakeOnlyALeftClickReleasedOverThem() {
    QFETCH(QString, button);
    QFETCH(QString, panel);
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(bool, releasedOver);
    QFETCH(bool, shown);
    auto* control = window_->findChild<QWidget*>(button);
    QTest::mousePress(control, mouseButton);
    // The press alone must not show the panel; the panel may appear only on release.
    QVERIFY(!Shown(panel));
    const QPoint release =
        releasedOver ? control->rect().center() : QPoint(-20, -20);
    QTest::mouseRelease(control, mouseButton, {}, release);
    QCOMPARE(Shown(panel), shown);
  }

  void panelsOverTheListColumnHideTheList_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("panel");
    // The picSEM panel is left out; only these two are checked against the list.
    QTest::newRow("two-click panel") << "PicAchsen"
                                     << "frmAchsen";
    QTest::newRow("help panel") << "picHelp"
                                << "frameHelp";
  }

  void panelsOverTheListColumnHideTheList() {
    QFETCH(QString, button);
    QFETCH(QString, panel);
    // A spot low in the list, where the panel has no control of its own.
    auto* list = window_->findChild<QWidget*>("txtErg");
    // The spot is 6 pixels in and three quarters down the list, in window coordinates, so it can
    // be compared across grabs.
    const QPoint spot =
        list->mapTo(window_.get(), QPoint(6, list->height() * 3 / 4));
    const QColor listColour = window_->grab().toImage().pixelColor(spot);
    QTest::mouseClick(window_->findChild<QWidget*>(button), Qt::LeftButton);
    auto* cover = window_->findChild<QWidget*>(panel);
    QVERIFY(cover->isVisible());
    const QPoint onCover = cover->mapFrom(window_.get(), spot);
    QVERIFY(cover->rect().contains(onCover));
    // With no child control at the spot, the colour seen there is the panel's own background.
    QVERIFY(cover->childAt(onCover) == nullptr);
    const QColor shown = window_->grab().toImage().pixelColor(spot);
    QVERIFY(shown != listColour);
    // The window shows the panel's pixel rather than the list's, so the panel lies on top.
    QCOMPARE(shown, cover->grab().toImage().pixelColor(onCover));
  }

  void helpCaptionsShowEveryLineInTheirPlace() {
    QTest::mouseClick(window_->findChild<QWidget*>("picHelp"), Qt::LeftButton);
    for (const char* name : {"Label8", "Label9"}) {
      auto* caption = window_->findChild<FittedCaption*>(name);
      QVERIFY2(caption != nullptr, name);
      QVERIFY(caption->FittedFont().bold());
      QVERIFY2(ShowsEveryLine(*caption), name);
    }
    // A caption that fits keeps its design size.
    auto* short_ = window_->findChild<FittedCaption*>("Label9");
    // Label9's text fits at its design size, so fitting leaves the point size unchanged.
    QCOMPARE(short_->FittedFont().pointSizeF(), short_->font().pointSizeF());
  }

  void tiltCaptionShowsEveryLineInItsPlace() {
    QTest::mouseClick(window_->findChild<QWidget*>("picSEM"), Qt::LeftButton);
    auto* caption = window_->findChild<FittedCaption*>("Label10");
    QVERIFY(caption != nullptr);
    QVERIFY(caption->isVisible());
    QVERIFY(ShowsEveryLine(*caption));
  }

 private:
  // The text is measured word-wrapped with the caption's own alignment in its contents rectangle.
  // It passes only if the fitted font is no larger than the design font and the measured block
  // fits in both height and width.
  static bool ShowsEveryLine(const FittedCaption& caption) {
    const QFont font = caption.FittedFont();
    const QRectF place = caption.contentsRect();
    const QRectF needed = QFontMetricsF(font).boundingRect(
        place, int(caption.alignment()) | Qt::TextWordWrap, caption.text());
    return font.pointSizeF() <= caption.font().pointSizeF() &&
           needed.height() <= place.height() && needed.width() <= place.width();
  }

  bool Shown(const QString& name) const {
    auto* widget = window_->findChild<QWidget*>(name);
    // A widget that cannot be found counts as not shown.
    return widget != nullptr && widget->isVisible();
  }

  QuietQtPlatform platform_;
  std::unique_ptr<Form1> window_;
};

QTEST_MAIN(WindowControlsTest)
#include "window_controls_test.moc"
