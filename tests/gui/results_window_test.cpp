#include "results_window.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "fake_platform.h"
#include "form1.h"
#include "histogram_view.h"
#include "marks_overlay.h"
#include "view_preferences.h"

using namespace mnx;

namespace {

// The centre of the pixels of this colour on the widget; (-1, -1) for none.
QPointF CentreOf(QWidget* widget, QRgb colour) {
  const QImage shown = widget->grab().toImage();
  double x = 0;
  double y = 0;
  int count = 0;
  for (int row = 0; row < shown.height(); ++row) {
    for (int column = 0; column < shown.width(); ++column) {
      if (shown.pixel(column, row) != colour) continue;
      x += column;
      y += row;
      ++count;
    }
  }
  if (count == 0) return {-1, -1};
  return {x / count, y / count};
}

const QRgb kHighlight = qRgb(0, 255, 255);

// Within a pixel: a line two pixels wide lies to one side of its middle.
bool Near(QPointF a, QPointF b) {
  return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

// Answers the next save dialog with a file name and, when given, a file
// type (by its position among the dialog's types).
void AnswerSaveDialog(const QString& path, int type = -1) {
  QTimer::singleShot(0, [path, type] {
    auto* dialog =
        qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    if (type >= 0) {
      dialog->selectNameFilter(dialog->nameFilters().value(type));
      emit dialog->filterSelected(dialog->nameFilters().value(type));
    }
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

}  // namespace

class ResultsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    ClearChoices();
    window_ = std::make_unique<Form1>(platform_);
    window_->Start(QString());
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    platform_.messages.clear();  // no language file here
    platform_.decimalSeparator = '.';
    picture_ = window_->findChild<QWidget*>("imgBild");
    sink_ = window_->findChild<QLineEdit*>("txtCoords");
    list_ = window_->findChild<QPlainTextEdit*>("txtErg");
    QVERIFY(Results() == nullptr);
  }
  void cleanup() {
    window_.reset();
    ClearChoices();
  }

  // F8 makes the window once; Esc only hides it, F8 brings the same back.
  void f8ShowsTheWindowAndEscHidesIt() {
    QTest::keyClick(sink_, Qt::Key_F8);
    ResultsWindow* results = Results();
    QVERIFY(results != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(results));
    QCOMPARE(results->windowTitle(), QString("Results"));
    QTest::keyClick(results, Qt::Key_Escape);
    QVERIFY(results->isHidden());
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(sink_, Qt::Key_F8);
    QCOMPARE(Results(), results);
    QVERIFY(results->isVisible());
  }

  // Points taken and hand edits reach the table; what the statistics skip
  // shows as skipped.
  void tableFollowsTheList() {
    QTableView* table = OpenResults();
    TakePoint(QPoint(40, 50));
    TakePoint(QPoint(80, 90));
    QCOMPARE(table->model()->rowCount(), 2);
    QCOMPARE(Cell(table, 1, 1), window_->state().lblCoords.substr(
                                    0, window_->state().lblCoords.find('\t')));
    list_->moveCursor(QTextCursor::End);
    QTest::keyClicks(list_, "no point");
    QTRY_COMPARE(table->model()->rowCount(), 3);
    QCOMPARE(Cell(table, 2, 3), std::string("skipped: not two numbers"));
    QCOMPARE(Cell(table, 2, 0), std::string());
  }

  // The pairs show the statistics' differences and lengths, the histogram
  // their count; the choice of table is kept for the next run.
  void pairsComeWithTheirHistogram() {
    SetList("0.00\t0.00\r\n3.00\t4.00\r\n10.00\t10.00\r\n16.00\t18.00\r\n");
    QTableView* table = OpenResults();
    auto* histogram = Results()->findChild<HistogramView*>("histogram");
    QVERIFY(histogram->isHidden());
    QTest::mouseClick(Results()->findChild<QRadioButton*>("optPairs"),
                      Qt::LeftButton);
    QVERIFY(histogram->isVisible());
    QCOMPARE(table->model()->headerData(7, Qt::Horizontal).toString(),
             QString("length"));
    QCOMPARE(Cell(table, 0, 7), std::string("5"));
    QCOMPARE(Cell(table, 1, 7), std::string("10"));
    QCOMPARE(histogram->histogram().count, 2u);
    QCOMPARE(histogram->histogram().mean, 7.5);
    QCOMPARE(LoadResultsPreferences().table, ResultsKind::Pairs);
  }

  // A selected row's point, or pair, is picked out where its mark is.
  void selectingARowHighlightsItsPoint() {
    TakePoint(QPoint(40, 50));
    TakePoint(QPoint(120, 90));
    QTableView* table = OpenResults();
    auto* marks = window_->findChild<MarksOverlay*>("marks");
    QCOMPARE(CentreOf(marks, kHighlight), QPointF(-1, -1));
    table->selectRow(1);
    QTRY_VERIFY(Near(CentreOf(marks, kHighlight), QPointF(120, 90)));
    QTest::mouseClick(Results()->findChild<QRadioButton*>("optPairs"),
                      Qt::LeftButton);
    table->selectRow(0);
    QTRY_VERIFY(Near(CentreOf(marks, kHighlight), QPointF(80, 70)));
    Results()->hide();
    QTRY_COMPARE(CentreOf(marks, kHighlight), QPointF(-1, -1));
  }

  // Ctrl+E from the key sink writes the table shown; the file type chosen
  // is kept for the next export.
  void exportWritesTheTableInTheFormatChosen() {
    QTemporaryDir dir;
    SetList("1.50\t2.00\r\n3.25\t4.00\r\n");
    AnswerSaveDialog(dir.filePath("points"));
    sink_->setFocus();
    QTest::keyClick(sink_, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(Read(dir.filePath("points.csv")),
             QByteArray("point,x,y,note\r\n1,1.50,2.00,\r\n2,3.25,4.00,\r\n"));

    platform_.decimalSeparator = ',';
    SetList("1,50\t2\r\n");
    AnswerSaveDialog(dir.filePath("points"), 1);
    window_->findChild<QAction*>("mnuExport")->trigger();
    QCOMPARE(Read(dir.filePath("points.tsv")),
             QByteArray("point\tx\ty\tnote\r\n1\t1,50\t2\t\r\n"));
    QCOMPARE(LoadResultsPreferences().format, ExportFormat::Tsv);
    QCOMPARE(LoadResultsPreferences().folder, dir.path());
    QVERIFY(platform_.messages.empty());
  }

  void exportThatCannotBeWrittenSaysWhy() {
    QTemporaryDir dir;
    AnswerSaveDialog(dir.filePath("gone/results.csv"));
    window_->findChild<QAction*>("mnuExport")->trigger();
    QCOMPARE(platform_.messages.size(), std::size_t{1});
    const std::string& text = platform_.messages[0].text;
    QVERIFY(text.starts_with("The results could not be exported:\n"));
    QVERIFY(text.find("/gone/results.csv\n\n") != std::string::npos);
  }

  // The histogram saves as the picture on screen, in PNG or SVG.
  void histogramSavesAsPngAndSvg() {
    QTemporaryDir dir;
    SetList("0\t0\r\n3\t4\r\n0\t0\r\n6\t8\r\n");
    OpenResults();
    QTest::mouseClick(Results()->findChild<QRadioButton*>("optPairs"),
                      Qt::LeftButton);
    auto* save = Results()->findChild<QPushButton*>("cmdSaveHistogram");
    AnswerSaveDialog(dir.filePath("lengths"));
    QTest::mouseClick(save, Qt::LeftButton);
    const QImage png(dir.filePath("lengths.png"));
    QCOMPARE(png.size(), QSize(800, 500));
    AnswerSaveDialog(dir.filePath("lengths"), 1);
    QTest::mouseClick(save, Qt::LeftButton);
    const QByteArray svg = Read(dir.filePath("lengths.svg"));
    QVERIFY(svg.startsWith("<?xml"));
    QVERIFY(svg.contains("n = 2    mean 7.50 +/- 3.54"));
  }

 private:
  static void ClearChoices() {
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Mensurix",
              "Mensurix")
        .clear();
  }

  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "<missing>";
  }

  static std::string Cell(QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString().toStdString();
  }

  // The main window's results window, made when first shown; one at most.
  static ResultsWindow* Results() {
    ResultsWindow* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* results = qobject_cast<ResultsWindow*>(widget)) {
        if (found != nullptr) qFatal("two results windows");
        found = results;
      }
    }
    return found;
  }

  QTableView* OpenResults() {
    window_->findChild<QAction*>("mnuResults")->trigger();
    return Results()->findChild<QTableView*>("tblResults");
  }

  // A list pasted into the list box, as the user may.
  void SetList(const std::string& list) {
    list_->setPlainText(QString::fromStdString(list).replace("\r\n", "\n"));
  }

  void TakePoint(QPoint at) {
    QTest::mouseMove(picture_, at);
    QTest::mouseClick(picture_, Qt::LeftButton, {}, at);
  }

  FakePlatform platform_;
  std::unique_ptr<Form1> window_;
  QWidget* picture_ = nullptr;
  QLineEdit* sink_ = nullptr;
  QPlainTextEdit* list_ = nullptr;
};

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
