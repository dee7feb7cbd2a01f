// The straightening mode through the real window: Ctrl+G and the menu
// entry, clicks on the picture and on the bars, the panel's prompt, Esc,
// Cancel, Reset, undo, and the message of a refusal.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "bar_widget.h"
#include "form1.h"
#include "picture_view.h"
#include "quiet_qt_platform.h"
#include "straighten_panel.h"

using namespace mnx;

// Each test starts from a fresh Form1 that opens an 800 by 600 flat grey PNG from a temporary
// folder, with QuietQtPlatform collecting its messages.
class StraightenTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(QColor(230, 230, 230));
    const QString path = dir_.filePath("chart.png");
    QVERIFY(picture.save(path));
    window_ = std::make_unique<Form1>(platform_);
    // Attached before Start so that messages from the start are caught; they are cleared
    // afterwards so each test counts only its own.
    platform_.AttachTo(window_->pictureView());
    window_->Start(path);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    picture_ = window_->pictureView();
    // Keys go to txtCoords so the window's shortcuts receive them.
    sink_ = window_->findChild<QLineEdit*>("txtCoords");
    platform_.messages.clear();
  }
  void cleanup() { window_.reset(); }

  void clicksFollowThePromptAndStraighten() {
    // Ctrl+G turns the mode on in three places: the state flag, the checked menu entry and the
    // visible panel.
    QTest::keyClick(sink_, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(State().straighten.on);
    QVERIFY(Menu()->isChecked());
    QVERIFY(Panel()->isVisible());
    // A slanted x axis and an upright y axis; the third click lands on the
    // y axis bar, which takes it as a click of the mode.
    QWidget* yBar = window_->findChild<BarWidget*>("lblYAchse");
    // The y bar's centre, mapped through window coordinates into picture-view coordinates; the two
    // x clicks lie 20 and 30 pixels below it on a slanted line, and the fourth is straight above
    // it at the same x.
    const QPoint onBar = picture_->mapFrom(
        window_.get(), yBar->mapTo(window_.get(), yBar->rect().center()));
    const QPoint clicks[] = {QPoint(40, onBar.y() + 20),
                             QPoint(300, onBar.y() + 30), onBar,
                             QPoint(onBar.x(), 30)};
    const char* prompts[] = {
        "first point on the x axis", "second point on the x axis",
        "first point on the y axis", "second point on the y axis"};
    // Makes sure the third click really hits the bar widget rather than the picture under it.
    QCOMPARE(window_->childAt(picture_->mapTo(window_.get(), onBar)), yBar);
    for (int i = 0; i < 4; ++i) {
      QVERIFY2(Prompt().contains(prompts[i]), qPrintable(Prompt()));
      Click(clicks[i]);
    }
    // Four accepted clicks store the lines, leave drag mode off and close the mode.
    QVERIFY(State().straightening.has_value());
    QVERIFY(!State().drag.ziehModus);
    QVERIFY(!Panel()->isVisible());
    QVERIFY(!Menu()->isChecked());
    // The clicks are kept in the file's pixels, the y axis upright.
    const AxisLines lines = *State().straightening;
    QCOMPARE(lines.y1.x, lines.y2.x);
    // The x clicks are 260 view pixels apart, scaled into file pixels by 800 over the view width;
    // a 400 pixel wide view, for example, gives more than 520.
    QVERIFY(lines.x2.x - lines.x1.x > 260 * 800.0 / picture_->width());
    QVERIFY(platform_.messages.empty());

    // Undo removes the straightening and redo brings back exactly the same lines.
    QTest::keyClick(sink_, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!State().straightening.has_value());
    QTest::keyClick(sink_, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(State().straightening, lines);

    // Reset, from the panel, shows the picture as it is.
    Menu()->trigger();
    QTest::mouseClick(Panel()->findChild<QPushButton*>("cmdStraightenReset"),
                      Qt::LeftButton);
    QVERIFY(!State().straightening.has_value());
    QVERIFY(!Panel()->isVisible());
  }

  // Both x-axis clicks fall on one point, so the finished set is refused with one message, nothing
  // is kept, and the prompt starts over with the mode still on.
  void refusedClicksSayWhyAndChangeNothing() {
    QTest::keyClick(sink_, Qt::Key_G, Qt::ControlModifier);
    for (const QPoint p :
         {QPoint(50, 200), QPoint(50, 200), QPoint(60, 40), QPoint(60, 250)}) {
      Click(p);
    }
    QVERIFY(!State().straightening.has_value());
    QCOMPARE(platform_.messages.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(platform_.messages[0])
                .contains("too close together"));
    QVERIFY(Panel()->isVisible());
    QVERIFY(Prompt().contains("first point on the x axis"));
  }

  void escAndCancelLeaveTheMode() {
    QTest::keyClick(sink_, Qt::Key_G, Qt::ControlModifier);
    Click(QPoint(50, 200));
    // Esc ends the mode even halfway through the clicks.
    QTest::keyClick(sink_, Qt::Key_Escape);
    QVERIFY(!State().straighten.on);
    QVERIFY(!Panel()->isVisible());
    Menu()->trigger();
    QVERIFY(Prompt().contains("first point on the x axis"));
    QTest::mouseClick(Panel()->findChild<QPushButton*>("cmdStraightenCancel"),
                      Qt::LeftButton);
    QVERIFY(!State().straighten.on);
    // The two-click definition takes the place over.
    Menu()->trigger();
    QTest::keyClick(sink_, Qt::Key_A);
    QVERIFY(!State().straighten.on);
    QVERIFY(!Panel()->isVisible());
  }

 private:
  // The window's live state, by reference, so checks see every change at once.
  Form1State& State() { return window_->state(); }
  QAction* Menu() { return window_->findChild<QAction*>("mnuStraighten"); }
  StraightenPanel* Panel() { return window_->findChild<StraightenPanel*>(); }
  QString Prompt() {
    return Panel()->findChild<QLabel*>("lblStraightenPrompt")->text();
  }
  // Moves then clicks through the QWindow, so the event goes to whatever child lies under the
  // point, such as the bar on the third click, and not straight to the picture view.
  void Click(QPoint inPicture) {
    const QPoint at = picture_->mapTo(window_.get(), inPicture);
    QTest::mouseMove(window_->windowHandle(), at);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, at);
  }

  // Declared first, so the folder with the picture outlives the window.
  QTemporaryDir dir_;
  QuietQtPlatform platform_;
  std::unique_ptr<Form1> window_;
  PictureView* picture_ = nullptr;
  QLineEdit* sink_ = nullptr;
};

// Creates the application and runs every private slot of StraightenTest.
QTEST_MAIN(StraightenTest)
#include "straighten_test.moc"
