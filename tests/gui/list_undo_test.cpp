#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <algorithm>

#include "fake_platform.h"
#include "form1.h"
#include "measure/statistics.h"

using namespace mnx;

// One undo history for the list, whatever part of the window has the focus:
// every change of the list goes back and comes again, and the statistics
// and the list box follow.
class ListUndoTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<Form1>(platform_);
    window_->Start(QString());
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    picture_ = window_->findChild<QWidget*>("imgBild");
    sink_ = window_->findChild<QLineEdit*>("txtCoords");
    list_ = window_->findChild<QPlainTextEdit*>("txtErg");
    statistics_ = window_->findChild<QPlainTextEdit*>("txtAvg");
    undo_ = window_->findChild<QAction*>("mnuUndo");
  }
  void cleanup() { window_.reset(); }

  void ctrlZTakesBackTheLastChangeFromEveryPartOfTheWindow() {
    QVERIFY(!undo_->isEnabled());
    for (int x : {40, 80, 120, 160}) TakePoint(QPoint(x, 50 + x / 4));
    const std::string four = State().list.txtErg;
    QVERIFY(undo_->isEnabled());
    // The list box first: the case. Its own undo would have taken
    // back its last line and left the statistics at two pairs.
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(list_->hasFocus());
    QTest::keyClick(list_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Lines(), 3);
    QVERIFY(ShowsTheState());
    statistics_->setFocus();
    QTest::keyClick(statistics_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Lines(), 2);
    QVERIFY(ShowsTheState());
    QTest::keyClick(sink_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Lines(), 1);
    undo_->trigger();
    QCOMPARE(Lines(), 0);
    QVERIFY(ShowsTheState());
    QVERIFY(!undo_->isEnabled());

    QTest::keyClick(list_, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(sink_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    window_->findChild<QAction*>("mnuRedo")->trigger();
    QTest::keyClick(list_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(State().list.txtErg, four);
    QVERIFY(ShowsTheState());
    QVERIFY(!window_->findChild<QAction*>("mnuRedo")->isEnabled());
  }

  void clsIsOneStepBack() {
    TakePoint(QPoint(40, 50));
    TakePoint(QPoint(80, 90));
    const std::string list = State().list.txtErg;
    const std::string statistics = State().list.txtAvg;
    window_->findChild<QPushButton*>("cmdCls")->click();
    QVERIFY(list_->toPlainText().isEmpty());
    QVERIFY(statistics_->toPlainText().isEmpty());
    QTest::keyClick(sink_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(State().list.txtErg, list);
    QCOMPARE(State().list.txtAvg, statistics);
    QVERIFY(ShowsTheState());
  }

  // Typing is a step once it pauses; the statistics wait for the pause.
  void handEditIsTakenBackWhole() {
    TakePoint(QPoint(40, 50));
    TakePoint(QPoint(80, 90));
    const std::string taken = State().list.txtErg;
    const QString statistics = statistics_->toPlainText();
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    list_->moveCursor(QTextCursor::End);
    for (const char* key : {"1.5", "\t", "2.5", "\n", "9", "\t", "9", "\n"}) {
      if (*key == '\t') {
        QTest::keyClick(list_, Qt::Key_Tab);
      } else if (*key == '\n') {
        QTest::keyClick(list_, Qt::Key_Return);
      } else {
        QTest::keyClicks(list_, key);
      }
    }
    QCOMPARE(statistics_->toPlainText(), statistics);
    QTRY_VERIFY(statistics_->toPlainText() != statistics);
    QVERIFY(ShowsTheState());
    QTest::keyClick(list_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(State().list.txtErg, taken);
    QCOMPARE(statistics_->toPlainText(), statistics);
    QVERIFY(ShowsTheState());
    QTest::keyClick(list_, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(State().list.txtErg, taken + "1.5\t2.5\r\n9\t9\r\n");
    QVERIFY(ShowsTheState());
  }

  // The list box is given only the changed lines, found in the list's
  // bytes: characters of several bytes, and of two UTF-16 units, before
  // and after a change must not shift it. Each add makes the paste before
  // it a step of its own.
  void listBoxShowsChangesAmongWideCharacters() {
    Paste(QTextCursor::End, "\xC3\xA4\t\xF0\x9D\x91\xA5\n");
    TakePoint(QPoint(40, 50));
    Paste(QTextCursor::End, "\xC2\xB5\t\xC3\xB6\n");
    TakePoint(QPoint(80, 90));
    Paste(QTextCursor::Start, "\xF0\x9D\x91\xA5\t1\n");
    TakePoint(QPoint(120, 30));
    Paste(QTextCursor::End, "z\xC3\xA4\n");
    for (int i = 1; i <= 7; ++i) {
      QTest::keyClick(sink_, Qt::Key_Z, Qt::ControlModifier);
      QVERIFY2(ShowsTheState(), qPrintable(QString("undo %1").arg(i)));
    }
    QVERIFY(list_->toPlainText().isEmpty());
    for (int i = 1; i <= 7; ++i) {
      QTest::keyClick(sink_, Qt::Key_Y, Qt::ControlModifier);
      QVERIFY2(ShowsTheState(), qPrintable(QString("redo %1").arg(i)));
    }
    QVERIFY(!window_->findChild<QAction*>("mnuRedo")->isEnabled());
  }

  // A single-line box keeps the keys for its own typing; no point goes or
  // comes back.
  void singleLineBoxesKeepTheirOwnUndo() {
    TakePoint(QPoint(40, 50));
    TakePoint(QPoint(80, 50));
    QTest::keyClick(sink_, Qt::Key_Z, Qt::ControlModifier);
    const std::string list = State().list.txtErg;
    for (const char* name : {"txtStartX", "txtWinkel"}) {
      auto* box = window_->findChild<QLineEdit*>(name);
      const QString before = box->text();
      box->setFocus();
      box->selectAll();
      QTest::keyClicks(box, "5");
      QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(box->text(), before);
      QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(State().list.txtErg, list);
    }
  }

 private:
  const Form1State& State() const { return window_->state(); }

  // A click reads what the last move over the picture computed.
  void TakePoint(QPoint at) {
    QTest::mouseMove(picture_, at);
    QTest::mouseClick(picture_, Qt::LeftButton, {}, at);
  }

  // Text put into the list box as a paste would.
  void Paste(QTextCursor::MoveOperation where, const char* text) {
    QTextCursor cursor = list_->textCursor();
    cursor.movePosition(where);
    cursor.insertText(QString::fromUtf8(text));
  }

  int Lines() const {
    return int(std::count(State().list.txtErg.begin(),
                          State().list.txtErg.end(), '\n'));
  }

  std::string Statistics() const {
    const Form1State& s = State();
    return Mean_X_und_Y_ausrechnen(s.list.txtErg, s.calibration.formatX,
                                   s.calibration.formatY,
                                   platform_.decimalSeparator, s.tilt);
  }

  // The list box shows the state's list, and the statistics box the
  // statistics of its text.
  bool ShowsTheState() const {
    QString list = QString::fromStdString(State().list.txtErg);
    list.replace("\r\n", "\n");
    QString statistics = QString::fromStdString(Statistics());
    statistics.replace("\r\n", "\n");
    return list_->toPlainText() == list &&
           statistics_->toPlainText() == statistics;
  }

  FakePlatform platform_;
  std::unique_ptr<Form1> window_;
  QWidget* picture_ = nullptr;
  QLineEdit* sink_ = nullptr;
  QPlainTextEdit* list_ = nullptr;
  QPlainTextEdit* statistics_ = nullptr;
  QAction* undo_ = nullptr;
};

QTEST_MAIN(ListUndoTest)
#include "list_undo_test.moc"
