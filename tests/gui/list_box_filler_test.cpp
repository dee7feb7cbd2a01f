/*
 * Tests ListBoxFiller, which puts text into a QPlainTextEdit. Short text appears at once; longer
 * text appears in whole-line pieces over later event loop turns. While filling, the box is
 * read-only and sends no textChanged, and Filled is emitted once per completed fill. Appending
 * during a fill adds to the end, and a new Show replaces the text being filled.
 */
#include "list_box_filler.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

using namespace mnx;

namespace {

// Builds count lines such as "p0\t2.5\n", so each line ends in '\n' and each prefix gives
// different text.
QString Lines(int count, const QString& prefix) {
  QString text;
  for (int i = 0; i < count; ++i) {
    text += prefix + QString::number(i) + "\t2.5\n";
  }
  return text;
}

}  // namespace

class ListBoxFillerTest : public QObject {
  Q_OBJECT

 private slots:
  // The box takes a first piece at once, is read-only and silent while the
  // rest follows in later turns, and ends with the whole text, editable.
  void longTextArrivesInPiecesWhileTheWindowRuns() {
    QPlainTextEdit box;
    box.setPlainText("old\n");
    ListBoxFiller filler(&box);
    QSignalSpy edits(&box, &QPlainTextEdit::textChanged);
    QSignalSpy filled(&filler, &ListBoxFiller::Filled);
    // 100,000 lines, checked next to exceed four pieces, so filling cannot finish in one turn.
    const QString text = Lines(100'000, "p");
    QVERIFY(text.size() > 4 * ListBoxFiller::kPieceChars);

    filler.Show(text);
    QVERIFY(filler.Filling());
    QVERIFY(box.isReadOnly());
    const QString firstPiece = box.toPlainText();
    QVERIFY(!firstPiece.isEmpty());
    QVERIFY(text.startsWith(firstPiece));
    QVERIFY(firstPiece.endsWith('\n'));  // whole lines only

    // Appended during the fill, the line must end up after the whole text.
    filler.Append("added\t1\n");
    QVERIFY(filled.wait());
    QCOMPARE(filled.size(), 1);
    QCOMPARE(box.toPlainText(), text + "added\t1\n");
    QVERIFY(!box.isReadOnly());
    // The spy was connected after "old" was set, so zero means the fill itself raised no
    // textChanged.
    QCOMPARE(edits.size(), 0);
  }

  void showingAgainWhileFillingReplacesTheText() {
    QPlainTextEdit box;
    ListBoxFiller filler(&box);
    QSignalSpy filled(&filler, &ListBoxFiller::Filled);
    filler.Show(Lines(50'000, "a"));
    // The second Show, given before the first completes, wins; the later qWait(0) makes sure no
    // Filled arrives from the replaced fill.
    filler.Show(Lines(50'000, "b"));
    QVERIFY(filled.wait());
    QCOMPARE(box.toPlainText(), Lines(50'000, "b"));
    QTest::qWait(0);
    QCOMPARE(filled.size(), 1);
  }

  void shortTextIsThereAtOnce() {
    QPlainTextEdit box;
    ListBoxFiller filler(&box);
    QSignalSpy filled(&filler, &ListBoxFiller::Filled);
    filler.Show("1\t2\n");
    QVERIFY(!filler.Filling());
    QCOMPARE(filled.size(), 1);
    QCOMPARE(box.toPlainText(), QString("1\t2\n"));
    filler.Append("3\t4\n");
    QCOMPARE(box.toPlainText(), QString("1\t2\n3\t4\n"));
    // A long addition comes in pieces as well.
    filler.Append(Lines(50'000, "c"));
    QVERIFY(filler.Filling());
    QVERIFY(box.isReadOnly());
    QVERIFY(filled.wait());
    QCOMPARE(box.toPlainText(), "1\t2\n3\t4\n" + Lines(50'000, "c"));
    filler.Show(QString());
    // Three Filled signals: the short Show, the long Append and this empty Show.
    QCOMPARE(filled.size(), 3);
    QCOMPARE(box.toPlainText(), QString());
    QVERIFY(!box.isReadOnly());
  }
};

QTEST_MAIN(ListBoxFillerTest)
#include "list_box_filler_test.moc"
