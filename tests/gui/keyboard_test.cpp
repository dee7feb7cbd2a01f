/*
 * Checks how the main window handles keys. The txtCoords line edit acts as the key sink: Tab swaps
 * the active axis, Space and Enter append the current coordinates to the list, H and A switch
 * panels, and arrows move the active bar. An arrow inside a calibration box stays with that box,
 * and F2 swaps the axis from anywhere. init starts a fresh window, activates it and gives the sink
 * focus before each slot, so keys sent there are handled as in normal use.
 */
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "fake_platform.h"
#include "form1.h"
#include "picture_control.h"

using namespace mnx;

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<Form1>(platform_);
    window_->Start(QString());
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    sink_ = window_->findChild<QLineEdit*>("txtCoords");
    sink_->setFocus();
  }
  void cleanup() { window_.reset(); }

  void tabInTheKeySinkSwapsTheAxisAndKeepsTheFocus() {
    // Tab toggles between the X and Y axis and must not move focus on, as it would from an
    // ordinary line edit.
    QCOMPARE(window_->state().verschiebeObjekt, ActiveObject::XAchse);
    QTest::keyClick(sink_, Qt::Key_Tab);
    QCOMPARE(window_->state().verschiebeObjekt, ActiveObject::YAchse);
    QVERIFY(sink_->hasFocus());
    QTest::keyClick(sink_, Qt::Key_Tab);
    QCOMPARE(window_->state().verschiebeObjekt, ActiveObject::XAchse);
  }

  void spaceAndEnterAppendThePointToTheListBox() {
    auto* list = window_->findChild<QPlainTextEdit*>("txtErg");
    list->setPlainText("typed\n");
    // The coordinate text is set in the state directly, so both keys must append exactly this
    // string.
    window_->state().lblCoords = "1.00\t2.00";
    QTest::keyClick(sink_, Qt::Key_Space);
    QTest::keyClick(sink_, Qt::Key_Return);
    // The widget shows LF breaks while the state keeps CR LF, and the typed line stays in front.
    QCOMPARE(list->toPlainText(), QString("typed\n1.00\t2.00\n1.00\t2.00\n"));
    QCOMPARE(window_->state().list.txtErg,
             std::string("typed\r\n1.00\t2.00\r\n1.00\t2.00\r\n"));
    QVERIFY(sink_->hasFocus());
  }

  void arrowKeysMoveTheActiveBar() {
    const float left = window_->state().bars.xTick.left;
    QTest::keyClick(sink_, Qt::Key_Right);
    // A plain Right moves the X tick by 300; with Alt it does not move.
    QCOMPARE(window_->state().bars.xTick.left, left + 300);
    QTest::keyClick(sink_, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(window_->state().bars.xTick.left, left + 300);
  }

  void arrowInACalibrationBoxMovesItsCaretAndNoBar() {
    auto* box = window_->findChild<QLineEdit*>("txtStartX");
    box->setFocus();
    box->setText("123");
    // The caret starts at the end, so Left must move it to 2 inside the box.
    box->setCursorPosition(3);
    const Bars before = window_->state().bars;
    QTest::keyClick(box, Qt::Key_Left);
    QCOMPARE(box->cursorPosition(), 2);
    QCOMPARE(window_->state().bars.xAchse, before.xAchse);
    QCOMPARE(window_->state().bars.xTick, before.xTick);
  }

  void f2SwapsTheAxisWhateverHasTheFocus() {
    auto* box = window_->findChild<QLineEdit*>("txtStartX");
    box->setFocus();
    // The menu action and F2 pressed in a calibration box each toggle the axis, so the two
    // together end back at X.
    window_->findChild<QAction*>("mnuSwapAchse")->trigger();
    QCOMPARE(window_->state().verschiebeObjekt, ActiveObject::YAchse);
    QTest::keyClick(box, Qt::Key_F2);
    QCOMPARE(window_->state().verschiebeObjekt, ActiveObject::XAchse);
  }

  void panelsTakeTheListColumnsPlace() {
    auto* list = window_->findChild<QWidget*>("Frame2");
    // H shows the help panel in the list column's place; A then shows the two-click panel there
    // and hides the help one.
    QTest::keyClick(sink_, Qt::Key_H);
    auto* help = window_->findChild<QWidget*>("frameHelp");
    QVERIFY(help->isVisible());
    QCOMPARE(help->pos(), list->pos());
    QCOMPARE(help->height(), list->height());
    // picHelp gets a border while the help panel is shown.
    QVERIFY(window_->findChild<PictureControl*>("picHelp")->HasBorder());
    QTest::keyClick(sink_, Qt::Key_A);
    auto* twoClick = window_->findChild<QWidget*>("frmAchsen");
    QVERIFY(twoClick->isVisible());
    QVERIFY(!help->isVisible());
    QCOMPARE(twoClick->pos(), list->pos());
    // Switching the other panel on leaves the help button's border.
    QVERIFY(window_->findChild<PictureControl*>("picHelp")->HasBorder());
  }

 private:
  FakePlatform platform_;
  std::unique_ptr<Form1> window_;
  // Not owned: the line edit belongs to window_ and is looked up again in each init.
  QLineEdit* sink_ = nullptr;
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
