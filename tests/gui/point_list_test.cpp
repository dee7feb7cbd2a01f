/*
 * Checks the main window's point taking and bar dragging through simulated mouse input on a
 * FakePlatform. A left click on the picture appends the coordinates shown at that spot and
 * refreshes the statistics, while other buttons only make the picture the active object. The copy
 * button puts the list on the clipboard with CRLF line ends, and dragging the x-axis bar moves it
 * in twips. Each test starts from a new window shown with no picture.
 */
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "fake_platform.h"
#include "form1.h"
#include "twips.h"

using namespace mnx;

class PointListTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<Form1>(platform_);
    window_->Start(QString());
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    picture_ = window_->findChild<QWidget*>("imgBild");
    list_ = window_->findChild<QPlainTextEdit*>("txtErg");
    statistics_ = window_->findChild<QPlainTextEdit*>("txtAvg");
  }
  void cleanup() { window_.reset(); }

  void leftClickAppendsThePointAndRefreshesTheStatistics() {
    // Moving first makes the window update lblCoords for that spot, which the click then appends.
    QTest::mouseMove(picture_, QPoint(40, 40));
    const std::string first = window_->state().lblCoords;
    QTest::mouseClick(picture_, Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseMove(picture_, QPoint(80, 60));
    const std::string second = window_->state().lblCoords;
    QTest::mouseClick(picture_, Qt::LeftButton, {}, QPoint(80, 60));
    // The state keeps CRLF line ends while the text box shows plain newlines; each entry ends with
    // one.
    QCOMPARE(window_->state().list.txtErg, first + "\r\n" + second + "\r\n");
    QCOMPARE(list_->toPlainText().toStdString(), first + "\n" + second + "\n");
    QVERIFY(statistics_->toPlainText().startsWith("x mean: "));
    QCOMPARE(window_->state().verschiebeObjekt, ActiveObject::Bild);
    QVERIFY(window_->findChild<QWidget*>("txtCoords")->hasFocus());
  }

  void otherButtonsOnlyActivateThePicture() {
    QTest::mouseMove(picture_, QPoint(40, 40));
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
      // Set before each click so the check proves the click made the picture active.
      window_->state().verschiebeObjekt = ActiveObject::XAchse;
      QTest::mouseClick(picture_, button, {}, QPoint(40, 40));
      QCOMPARE(window_->state().verschiebeObjekt, ActiveObject::Bild);
    }
    QVERIFY(list_->toPlainText().isEmpty());
  }

  void copyPutsExactlyTheListOnTheClipboard() {
    // Copy turns the box's newlines into CRLF and adds no trailing line end; after clearing, an
    // empty string goes to the clipboard.
    list_->setPlainText("1.00\t2.00\n3.00\t4.00");  // edited by hand
    window_->findChild<QPushButton*>("cmdCopy")->click();
    QCOMPARE(platform_.clipboardText, std::string("1.00\t2.00\r\n3.00\t4.00"));
    window_->findChild<QPushButton*>("cmdCls")->click();
    window_->findChild<QPushButton*>("cmdCopy")->click();
    QCOMPARE(platform_.clipboardText, std::string());
  }

  void draggingABarMovesItAndItsReleaseRefits() {
    auto* bar = window_->findChild<QWidget*>("lblXAchse");
    const Twips t = Twips::ForWidget(*window_);
    const QPoint grab(10, 1);
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    QCOMPARE(window_->state().verschiebeObjekt, ActiveObject::XAchse);
    // Built by hand so the move reports the left button as held, making it a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(20, 0)),
                     bar->mapToGlobal(QPointF(grab + QPoint(20, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    // Twenty pixels become 20 * perPixel twips added to the bar's left edge.
    QCOMPARE(window_->state().bars.xAchse.left, float(734 + 20 * t.perPixel()));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grab + QPoint(20, 0));
    // The marker went along with the bar's end; the bar's start returned.
    QCOMPARE(window_->state().bars.xAchse.left, 734.0f);
    QCOMPARE(window_->state().bars.xTick.left, float(2880 + 20 * t.perPixel()));
    // After release, the widget geometry must match the state's twips converted to pixels.
    QCOMPARE(bar->geometry(), t.ToPixels(window_->state().bars.xAchse));
  }

 private:
  // Declared before window_, so it is destroyed after the window that uses it.
  FakePlatform platform_;
  std::unique_ptr<Form1> window_;
  QWidget* picture_ = nullptr;
  QPlainTextEdit* list_ = nullptr;
  QPlainTextEdit* statistics_ = nullptr;
};

QTEST_MAIN(PointListTest)
#include "point_list_test.moc"
