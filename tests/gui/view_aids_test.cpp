/*
 * Drives the whole Form1 window over a FakePlatform through the view aids: crosses on the marks
 * overlay, undo and redo typed into the key sink, the magnifier, and the view choices that outlive
 * a window. Each case starts from a new window built after the stored choices were cleared, with
 * its child widgets looked up by object name. Key presses go to the txtCoords box, and points are
 * taken by a move followed by a click on the picture.
 */
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "fake_platform.h"
#include "form1.h"
#include "magnifier.h"
#include "marks_overlay.h"
#include "view_preferences.h"

using namespace mnx;

namespace {

// The middle of the crosses drawn on the marks overlay; (-1, -1) for none.
QPointF MarkCentre(QWidget* marks) {
  // Averaging every pixel of the mark colour finds the middle of a symmetric cross. For example,
  // arms around (60, 70) average back to (60, 70), and two crosses give a point between them.
  const QImage shown = marks->grab().toImage();
  double x = 0;
  double y = 0;
  int count = 0;
  for (int row = 0; row < shown.height(); ++row) {
    for (int column = 0; column < shown.width(); ++column) {
      if (shown.pixel(column, row) != qRgb(255, 0, 255)) continue;
      x += column;
      y += row;
      ++count;
    }
  }
  // Without this, no mark pixel would mean a division by zero.
  if (count == 0) return {-1, -1};
  return {x / count, y / count};
}

}  // namespace

class ViewAidsTest : public QObject {
  Q_OBJECT

 private slots:
  // Test mode moves the user-scope settings file aside, so the stored view choices used here are
  // never the user's own.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    // Cleared before the window is built, because a new Form1 takes up the stored choices, as
    // viewChoicesLastAcrossRuns shows.
    ClearChoices();
    window_ = std::make_unique<Form1>(platform_);
    window_->Start(QString());
    // The window must be shown before grab() and the simulated mouse events reach laid-out
    // widgets.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    picture_ = window_->findChild<QWidget*>("imgBild");
    marks_ = window_->findChild<MarksOverlay*>("marks");
    magnifier_ = window_->findChild<Magnifier*>("magnifier");
    sink_ = window_->findChild<QLineEdit*>("txtCoords");
    list_ = window_->findChild<QPlainTextEdit*>("txtErg");
    // Only these two are checked; the other lookups are used as they come.
    QVERIFY(marks_ && magnifier_);
  }
  void cleanup() {
    window_.reset();
    ClearChoices();
  }

  // The mark sits where the click was; after a bar moved, it sits on the
  // pixel whose readout comes closest to the point's values.
  void markAppearsWhereAClickAddedAPointAndFollowsTheBars() {
    TakePoint(QPoint(60, 70));
    const double taken = YRead();
    QCOMPARE(MarkCentre(marks_), QPointF(60, 70));
    // F2 and the Up key go to the key sink. Only the mark's y may change, since the point keeps
    // its values while the picture's scale moves under it.
    QTest::keyClick(sink_, Qt::Key_F2);  // the x axis bar is active
    QTest::keyClick(sink_, Qt::Key_Up);
    const QPoint moved = MarkCentre(marks_).toPoint();
    QCOMPARE(moved.x(), 60);
    QVERIFY(moved.y() != 70);
    // One pixel above and one below the new mark, the readout must enclose the point's y. For
    // example, if above reads 5.2 and below 4.8, a taken 5.0 lies between them.
    QTest::mouseMove(picture_, moved - QPoint(0, 1));
    const double above = YRead();
    QTest::mouseMove(picture_, moved + QPoint(0, 1));
    const double below = YRead();
    QVERIFY2(taken < above && taken > below,
             qPrintable(QString("%1 %2 %3").arg(above).arg(taken).arg(below)));
  }

  void undoAndRedoWorkOnTheListFromTheKeySink() {
    for (int x : {40, 80, 120}) {
      TakePoint(QPoint(x, 50));
    }
    const std::string three = window_->state().list.txtErg;
    const QString statistics = window_->state().list.txtAvg.c_str();
    // Two undos of three points leave one line. Each list line ends in a newline, so one newline
    // means one point.
    QTest::keyClick(sink_, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(sink_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(list_->toPlainText().count('\n'), 1);
    QVERIFY(QString(window_->state().list.txtAvg.c_str()) != statistics);
    // Ctrl+Y and Ctrl+Shift+Z each redo one step, and together they restore the list and its
    // statistics exactly.
    QTest::keyClick(sink_, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(sink_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window_->state().list.txtErg, three);
    QCOMPARE(QString(window_->state().list.txtAvg.c_str()), statistics);
    QCOMPARE(list_->toPlainText().count('\n'), 3);
    QCOMPARE(window_->findChild<QAction*>("mnuUndo")->shortcut(),
             QKeySequence("Ctrl+Z"));
  }

  void magnifierNeverChangesWhatAClickAdds() {
    QVERIFY(magnifier_->isHidden());
    TakePoint(QPoint(90, 80));
    // The point is taken and undone, so the same click can be repeated with the magnifier on and
    // an empty list again.
    const std::string without = window_->state().list.txtErg;
    QTest::keyClick(sink_, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(sink_, Qt::Key_F6);
    QTest::mouseMove(picture_, QPoint(100, 100));
    TakePoint(QPoint(90, 80));
    QCOMPARE(window_->state().list.txtErg, without);
    QVERIFY(magnifier_->isVisible());
    const QRect covered(magnifier_->mapTo(window_.get(), QPoint(0, 0)),
                        magnifier_->size());
    // The click spot must lie outside the magnifier's rectangle in window coordinates, so the
    // magnifier never covers the pixel under the pointer.
    QVERIFY(!covered.contains(picture_->mapTo(window_.get(), QPoint(90, 80))));
    QCOMPARE(magnifier_->text(),
             QString::fromStdString(window_->state().lblCoords));
  }

  // F6, F7 and the enlargement are the user's, kept for the next run.
  void viewChoicesLastAcrossRuns() {
    QTest::keyClick(sink_, Qt::Key_F6);
    QTest::keyClick(sink_, Qt::Key_F7);
    // According to the expected options, the action named mnuLupenFaktor(2) sets magnification 8.
    window_->findChild<QAction*>("mnuLupenFaktor(2)")->trigger();
    QVERIFY(marks_->isHidden());
    const ViewOptions chosen{
        .magnifier = true, .magnification = 8, .showMarks = false};
    // The choices are already stored before the window is destroyed.
    QCOMPARE(LoadViewOptions(), chosen);
    window_.reset();
    // A new window is built without Start and already shows the stored choices in its menu checks.
    window_ = std::make_unique<Form1>(platform_);
    QVERIFY(window_->findChild<QAction*>("mnuLupe")->isChecked());
    QVERIFY(!window_->findChild<QAction*>("mnuPunkteZeigen")->isChecked());
    QVERIFY(window_->findChild<QAction*>("mnuLupenFaktor(2)")->isChecked());
    QCOMPARE(window_->findChild<Magnifier*>()->magnification(), 8);
  }

 private:
  static void ClearChoices() {
    // This is the same ini file that view_preferences_test reads, and clear() empties all its
    // keys.
    QSettings(QSettings::IniFormat, QSettings::UserScope, "mensurix",
              "Mensurix")
        .clear();
  }

  // A click reads what the last move over the picture computed.
  void TakePoint(QPoint at) {
    // The click reads what the last move computed, so the move must come first.
    QTest::mouseMove(picture_, at);
    QTest::mouseClick(picture_, Qt::LeftButton, {}, at);
  }

  // The y value of the readout under the pointer.
  double YRead() const {
    const QString text = QString::fromStdString(window_->state().lblCoords);
    // The readout is x, a tab, then y. For example, "12.50\t3.25" gives 3.25, and text that is not
    // a number gives 0.
    return text.section('\t', 1).toDouble();
  }

  // Declared before window_, so the platform is destroyed after the window that refers to it.
  FakePlatform platform_;
  std::unique_ptr<Form1> window_;
  // These point to children owned by window_ and are invalid from cleanup until the next init.
  QWidget* picture_ = nullptr;
  MarksOverlay* marks_ = nullptr;
  Magnifier* magnifier_ = nullptr;
  QLineEdit* sink_ = nullptr;
  QPlainTextEdit* list_ = nullptr;
};

QTEST_MAIN(ViewAidsTest)
#include "view_aids_test.moc"
