/*
 * Drives the main window through its documents: a picture or a project named at start-up, a bitmap
 * pasted from the clipboard, saving a project, and the settings window's keys. Each test builds a
 * new window on a fake platform, fills in its pictures and clipboard flag, and reads its paste
 * count and messages. Project files are written as text into a temporary folder. Window geometry
 * from a project is in twips and is compared only after going through the window's own
 * twips-to-pixels conversion.
 */
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "fake_platform.h"
#include "form1.h"
#include "picture_view.h"
#include "twips.h"

using namespace mnx;

namespace {

// Builds a project as key:value lines, each ending in CRLF. The picture name goes in as given, and
// the restore test shows a bare name such as plot.png read back as a path beside the project file.
QByteArray ProjectText(const QString& picture) {
  QByteArray text;
  // Each line is appended as UTF-8 with CRLF, whatever the platform's own line ending.
  const auto line = [&text](const QString& l) { text += l.toUtf8() + "\r\n"; };
  line("Bild:" + picture);
  line("Form1.WindowState:0");
  // The two multi-line boxes sit between their start and end markers, and their lines come back
  // joined by newlines. Here 1.000\t2.0, 3.000\t4.0 and an empty line restore as
  // "1.000\t2.0\n3.000\t4.0\n".
  for (const char* l : {"Form.Width:11400",
                        "Form.Height:9600",
                        "Form.Left:1500",
                        "Form.Top:1200",
                        "lblXAchse.Left:1000",
                        "lblXAchse.Width:3000",
                        "lblXAchse.Height:42",
                        "lblXAchse.Top:7000",
                        "lblXTick.Left:3986",
                        "lblXTick.Width:42",
                        "lblXTick.Height:210",
                        "lblXTick.Top:6916",
                        "lblYAchse.Left:979",
                        "lblYAchse.Width:42",
                        "lblYAchse.Height:2500",
                        "lblYAchse.Top:4521",
                        "lblYTick.Left:910",
                        "lblYTick.Width:180",
                        "lblYTick.Height:42",
                        "lblYTick.Top:4500",
                        "txtStartX:1",
                        "txtStartY:2",
                        "txtEndeX:11",
                        "txtEndeY:22",
                        "chkLogX:1",
                        "chkLogY:0",
                        "txtFormatX:0.000",
                        "txtFormatY:0.0",
                        "txtAchsendicke:3",
                        "txtAchsenfarbe:9",
                        "txtMausCursorBild:1",
                        "txtMausCursorAchsen:7",
                        "chkBildStretch:0",
                        "//txtErg Anfang:",
                        "1.000\t2.0",
                        "3.000\t4.0",
                        "",
                        "txtErg Ende:\\\\",
                        "//txtAvg Anfang:",
                        "x mean: 2.000 +/- 0.000",
                        "",
                        "txtAvg Ende:\\\\"}) {
    line(l);
  }
  return text;
}

// If the open fails, QVERIFY records the failure and returns from this helper only, and the
// calling test carries on.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class DocumentsTest : public QObject {
  Q_OBJECT

 private slots:
  // The test object and its fake platform last through every test, so platform fields set in one
  // test carry over to later ones: pictures, the clipboard flag and the collected messages.
  void init() { window_ = std::make_unique<Form1>(platform_); }
  void cleanup() { window_.reset(); }

  // No file is written: the fake platform alone answers for the path with 800 by 600, so both
  // sizes and the label's path come from Start consulting that entry.
  void pictureSetsItsSizeAndTheWindow() {
    const QString path = dir_.filePath("kurve.png");
    platform_.pictures[path.toStdString()] = {800, 600};
    window_->Start(path);
    const Form1State& s = window_->state();
    QCOMPARE(s.picture.bildBreitePixel, 800);
    QCOMPARE(s.picture.bildHöhePixel, 600);
    QCOMPARE(window_->findChild<QLabel*>("lblpfad")->text(), path);
    // The picture is three quarters of the area's width (7575 twips) high,
    // and the window takes the height that gives the area that width again:
    // 8653.25 twips, 577 whole pixels at 15 twips a pixel.
    QCOMPARE(s.window.outer.height, 8655.0f);
    // The layout fits the picture into the list column's height, less its
    // 300-twip margin.
    QCOMPARE(s.layout.imgBild.height, 5383.0f);
    QCOMPARE(qRound(s.layout.imgBild.width), 7577);
  }

  void projectOnTheCommandLineRestoresEverything() {
    Write(dir_.filePath("plot.mnx"), ProjectText("plot.png"));
    window_->Start(dir_.filePath("plot.mnx"));
    const Form1State& s = window_->state();
    QCOMPARE(s.picture.lblpfad, dir_.filePath("plot.png").toStdString());
    const Twips t = Twips::ForWidget(*window_);
    // The project's Form.Width, Height, Left and Top are compared against the frame, title bar and
    // border included, not against the client area.
    QCOMPARE(window_->frameGeometry().size(),
             t.ToPixels(Rect{0, 0, 11400, 9600}).size());
    QCOMPARE(window_->frameGeometry().topLeft(),
             t.ToPixels(Rect{1500, 1200, 0, 0}).topLeft());
    // Bars are held in twips, so they are compared directly with the numbers in the file.
    QCOMPARE(s.bars.xAchse.left, 1000.0f);
    QCOMPARE(s.bars.yAchse.height, 2500.0f);
    QCOMPARE(window_->findChild<QLineEdit*>("txtEndeX")->text(), QString("11"));
    QCOMPARE(window_->findChild<QLineEdit*>("txtFormatX")->text(),
             QString("0.000"));
    QCOMPARE(s.settings.achsenfarbe, std::string("9"));
    QCOMPARE(s.settings.mausCursorAchsen, std::string("7"));
    QCOMPARE(window_->findChild<QPlainTextEdit*>("txtErg")->toPlainText(),
             QString("1.000\t2.0\n3.000\t4.0\n"));
    QCOMPARE(window_->findChild<QPlainTextEdit*>("txtAvg")->toPlainText(),
             QString("x mean: 2.000 +/- 0.000\n"));
  }

  // A project from a larger screen, with its y marker beyond the picture
  // area: the window fits the screen, and every bar stays where the file
  // puts it.
  void windowLargerThanTheScreenShrinksOntoIt() {
    QByteArray project = ProjectText("plot.png");
    project.replace("Form.Width:11400", "Form.Width:100000");
    project.replace("Form.Height:9600", "Form.Height:80000");
    project.replace("lblYTick.Top:4500", "lblYTick.Top:60000");
    Write(dir_.filePath("plot.mnx"), project);
    window_->Start(dir_.filePath("plot.mnx"));
    // Waiting for exposure lets the window system place and size the window before its frame is
    // checked against the screen's available area.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const QRect available = window_->screen()->availableGeometry();
    QVERIFY(available.contains(window_->frameGeometry()));
    // The state holds the size the window has.
    const Twips t = Twips::ForWidget(*window_);
    QCOMPARE(t.ToPixels(window_->state().window.outer).size(),
             window_->frameGeometry().size());
    // The window shrank but the bars did not: all four keep the file's twips exactly, including
    // the y marker's top of 60000.
    const Bars& bars = window_->state().bars;
    QCOMPARE(bars.xAchse, (Rect{1000, 7000, 3000, 42}));
    QCOMPARE(bars.xTick, (Rect{3986, 6916, 42, 210}));
    QCOMPARE(bars.yAchse, (Rect{979, 4521, 42, 2500}));
    QCOMPARE(bars.yTick, (Rect{910, 60000, 180, 42}));
  }

  // The F4 action is checkable and Esc only hides the window. So after Esc the action is still
  // checked, the next trigger unchecks it while the window stays hidden, and a third trigger
  // checks it and shows the window again.
  void settingsWindowFollowsF4AndEsc() {
    window_->Start(QString());
    auto* f4 = window_->findChild<QAction*>("mnuEinstellungen");
    f4->trigger();
    auto* settings = window_->findChild<QWidget*>("frmSettings");
    QVERIFY(f4->isChecked());
    QVERIFY(settings->isVisible());
    QTest::keyClick(settings, Qt::Key_Escape);
    QVERIFY(!settings->isVisible());
    QVERIFY(f4->isChecked());
    f4->trigger();
    QVERIFY(!f4->isChecked());
    QVERIFY(!settings->isVisible());
    f4->trigger();
    QVERIFY(f4->isChecked());
    QVERIFY(settings->isVisible());
  }

  // Ctrl+V goes to the coordinate box. While the fake clipboard reports no bitmap nothing is
  // pasted; once it does, exactly one paste happens. The picture control keeps its geometry, and
  // the state's picture width stays 0.
  void ctrlVPastesABitmapAndKeepsThePathAndSize() {
    window_->Start(QString());
    auto* picture = window_->findChild<PictureView*>("imgBild");
    const QRect area = picture->geometry();
    QTest::keyClick(window_->findChild<QLineEdit*>("txtCoords"), Qt::Key_V,
                    Qt::ControlModifier);
    QCOMPARE(platform_.pastedBitmaps, 0);
    platform_.clipboardHasBitmap = true;
    QTest::keyClick(window_->findChild<QLineEdit*>("txtCoords"), Qt::Key_V,
                    Qt::ControlModifier);
    QCOMPARE(platform_.pastedBitmaps, 1);
    QCOMPARE(picture->geometry(), area);
    QCOMPARE(window_->state().picture.bildBreitePixel, 0);
  }

  // F1 is sent while the settings window is open, so toggling hides it and unchecks F4. The spy on
  // the help action must count no triggered signal.
  void f1InASettingsBoxTogglesTheWindowNotTheHelp() {
    window_->Start(QString());
    auto* f4 = window_->findChild<QAction*>("mnuEinstellungen");
    QSignalSpy help(window_->findChild<QAction*>("mnuHelp"),
                    &QAction::triggered);
    f4->trigger();
    auto* colour = window_->findChild<QLineEdit*>("txtAchsenfarbe");
    QTest::keyClick(colour, Qt::Key_F1);
    QVERIFY(!window_->findChild<QWidget*>("frmSettings")->isVisible());
    QVERIFY(!f4->isChecked());
    QCOMPARE(help.count(), 0);
  }

  void maximisedWindowStaysMaximisedWhenAPictureOpens() {
    window_->Start(QString());
    window_->showMaximized();
    // showMaximized takes effect through the window system's events, so QTRY_COMPARE keeps
    // processing events and polling until the state reports maximised.
    QTRY_COMPARE(window_->state().window.windowState, WindowState::Maximised);
    const QString path = dir_.filePath("wide.png");
    platform_.pictures[path.toStdString()] = {300, 100};
    window_->Open(path);
    QVERIFY(window_->isMaximized());
    QCOMPARE(window_->state().window.windowState, WindowState::Maximised);
  }

  // The project is saved beside the picture under the picture's name with the project extension,
  // notes.png giving notes.mnx, and the typed note must appear in it.
  void editedStatisticsAreSavedAsWritten() {
    const QString picture = dir_.filePath("notes.png");
    platform_.pictures[picture.toStdString()] = {8, 8};
    window_->Start(picture);
    auto* statistics = window_->findChild<QPlainTextEdit*>("txtAvg");
    statistics->setFocus();
    QTest::keyClicks(statistics, "my note");
    window_->findChild<QAction*>("mnuSaveSettings")->trigger();
    QFile file(dir_.filePath("notes.mnx"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("my note"));
  }

  void failedSaveKeepsTheOldFileAndSaysSo() {
    const QString picture = dir_.filePath("locked.png");
    const QString project = dir_.filePath("locked.mnx");
    platform_.pictures[picture.toStdString()] = {8, 8};
    window_->Start(picture);
    Write(project, "old work");
    // Owner read permission only, so the save cannot write over the project file. It must add one
    // message naming the project path and leave "old work" in the file.
    QFile::setPermissions(project, QFileDevice::ReadOwner);
    // Start-up may have spoken already (no language file here).
    const std::size_t before = platform_.messages.size();
    window_->findChild<QAction*>("mnuSaveSettings")->trigger();
    QCOMPARE(platform_.messages.size(), before + 1);
    QVERIFY(QString::fromStdString(platform_.messages.back().text)
                .contains(project));
    QFile file(project);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old work"));
  }

 private:
  // Members are destroyed in reverse order, so window_ goes before the platform and folder it was
  // built with.
  QTemporaryDir dir_;
  FakePlatform platform_;
  std::unique_ptr<Form1> window_;
};

QTEST_MAIN(DocumentsTest)
#include "documents_test.moc"
