// The main window's side of opening, saving and closing: what a load lets
// through, what a drop outside the picture does, what an empty load changes,
// how a long list arrives, the question about unsaved work on closing and
// before another picture replaces it, and where the open dialog starts.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>

#include "documents/project_io.h"
#include "fake_platform.h"
#include "form1.h"
#include "picture_view.h"
#include "view_preferences.h"

using namespace mnx;

namespace {

// A platform whose event processing, which a load lets run, also runs what
// a user could have done meanwhile.
class BusyPlatform : public FakePlatform {
 public:
  std::function<void()> meanwhile;
  void ProcessEvents() override {
    FakePlatform::ProcessEvents();
    if (meanwhile) meanwhile();
  }
};

// Writes the project of a window state that shows picture and holds list.
void WriteProject(const QString& picture, const std::string& list) {
  Form1State s;
  s.picture.lblpfad = picture.toStdString();
  s.list.txtErg = list;
  FakePlatform platform;
  QVERIFY(ProjektSpeichern(s, platform).has_value());
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A drag that carries one file and nothing else, as a file manager's.
std::unique_ptr<QMimeData> FileDrag(const QString& path) {
  auto mime = std::make_unique<QMimeData>();
  mime->setUrls({QUrl::fromLocalFile(path)});
  return mime;
}

// Drags a file over target and drops it; true when target took the drag.
bool DropFile(QWidget* target, const QString& path) {
  const std::unique_ptr<QMimeData> mime = FileDrag(path);
  const QPoint centre = target->rect().center();
  QDragEnterEvent enter(centre, Qt::CopyAction, mime.get(), Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(centre, Qt::CopyAction, mime.get(), Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return enter.isAccepted() || drop.isAccepted();
}

// Answers the question box that the next event loop shows by clicking the
// button with the text answer; notes what the box asked and offered.
class QuestionAnswerer {
 public:
  explicit QuestionAnswerer(QString answer) : answer_(std::move(answer)) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start(0);
  }
  QString question;
  QStringList offered;  // in the order the box shows them

 private:
  void Answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      timer_.start(10);
      return;
    }
    question = box->text();
    for (QAbstractButton* button : box->buttons()) {
      offered << button->text().remove('&');
    }
    for (QAbstractButton* button : box->buttons()) {
      if (button->text().remove('&') == answer_) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
    }
    box->reject();
  }

  QString answer_;
  QTimer timer_;
};

}  // namespace

class WindowIoTest : public QObject {
  Q_OBJECT

 private slots:
  // The dialog's last folder goes into a settings file of the tests' own.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    platform_ = std::make_unique<BusyPlatform>();
    window_ = std::make_unique<Form1>(*platform_);
  }
  void cleanup() {
    window_.reset();
    platform_.reset();
  }

  // A save, a drop and a click that the user made while a project was
  // loading wait for nothing: they are not run on the half-loaded state.
  void loadRunsNoUserInput() {
    const QString before = dir_.filePath("vorher.png");
    const QString after = dir_.filePath("nachher.png");
    platform_->pictures[before.toStdString()] = {8, 8};
    platform_->pictures[after.toStdString()] = {8, 8};
    window_->Start(before);
    window_->state().lblCoords = "5\t6";
    QTest::mouseClick(window_->findChild<QPushButton*>("cmdAdd"),
                      Qt::LeftButton);
    WriteProject(after, "1\t2\r\n");
    const QByteArray project = Read(dir_.filePath("nachher.mnx"));

    int interruptions = 0;
    platform_->meanwhile = [&] {
      ++interruptions;
      window_->findChild<QAction*>("mnuSaveSettings")->trigger();
      DropFile(window_->pictureView(), before);
      QTest::mouseClick(window_->findChild<QPushButton*>("cmdAdd"),
                        Qt::LeftButton);
    };
    window_->Open(dir_.filePath("nachher.mnx"));
    platform_->meanwhile = nullptr;

    QVERIFY(interruptions > 0);
    QCOMPARE(Read(dir_.filePath("nachher.mnx")), project);
    QVERIFY(!QFile::exists(dir_.filePath("vorher.mnx")));
    QCOMPARE(window_->state().picture.lblpfad, after.toStdString());
    QCOMPARE(window_->state().list.txtErg, std::string("1\t2\r\n"));
  }

  // Only the picture takes files; elsewhere a file's address must not land
  // in a box, and from there in the project.
  void fileDropsOutsideThePictureAreRefused() {
    const QString picture = dir_.filePath("kurve.png");
    platform_->pictures[picture.toStdString()] = {8, 8};
    window_->Start(QString());
    const Form1State before = window_->state();
    for (const char* name :
         {"txtStartX", "txtEndeX", "txtStartY", "txtEndeY", "txtFormatX",
          "txtFormatY", "txtCoords", "txtWinkel"}) {
      auto* box = window_->findChild<QLineEdit*>(name);
      QVERIFY2(box != nullptr, name);
      const QString text = box->text();
      QVERIFY2(!DropFile(box, picture), name);
      QCOMPARE(box->text(), text);
    }
    for (const char* name : {"txtErg", "txtAvg"}) {
      auto* box = window_->findChild<QPlainTextEdit*>(name);
      QVERIFY2(box != nullptr, name);
      const QString text = box->toPlainText();
      QVERIFY2(!DropFile(box->viewport(), picture), name);
      QCOMPARE(box->toPlainText(), text);
    }
    const Form1State& after = window_->state();
    QCOMPARE(after.calibration.startX, before.calibration.startX);
    QCOMPARE(after.list.txtErg, before.list.txtErg);
    QCOMPARE(after.list.txtAvg, before.list.txtAvg);
    QCOMPARE(after.picture.lblpfad, std::string());

    // Plain text still goes into a box, and files onto the picture.
    auto* startX = window_->findChild<QLineEdit*>("txtStartX");
    QMimeData text;
    text.setText("12");
    QDragEnterEvent enter(startX->rect().center(), Qt::CopyAction, &text,
                          Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(startX, &enter);
    QVERIFY(enter.isAccepted());
    QVERIFY(DropFile(window_->pictureView(), picture));
    QCOMPARE(window_->state().picture.lblpfad, picture.toStdString());
  }

  void loadThatOpensNothingChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("ZeroByteProject") << "leer.mnx";
    QTest::newRow("MissingProject") << "fehlt.mnx";
    QTest::newRow("Folder") << "ordner";
  }

  void loadThatOpensNothingChangesNothing() {
    QFETCH(QString, name);
    QFile(dir_.filePath("leer.mnx")).open(QIODevice::WriteOnly);
    QDir(dir_.path()).mkdir("ordner");
    const QString picture = dir_.filePath("kurve.png");
    platform_->pictures[picture.toStdString()] = {800, 600};
    window_->Start(picture);
    // Where no screen shows it: laying the window out anew would move it.
    const QRect screen = window_->screen()->availableGeometry();
    window_->move(screen.right() + 100, screen.top() + 10);
    const QRect frame = window_->frameGeometry();
    const QRect client = window_->geometry();
    const std::string path = window_->state().picture.lblpfad;
    const QString shown = window_->findChild<QLabel*>("lblpfad")->text();

    window_->Open(dir_.filePath(name));

    QCOMPARE(window_->frameGeometry(), frame);
    QCOMPARE(window_->geometry(), client);
    QCOMPARE(window_->state().picture.lblpfad, path);
    QCOMPARE(window_->findChild<QLabel*>("lblpfad")->text(), shown);
  }

  // The window answers at once; the list box fills in later turns, and the
  // project holds the whole list all the while.
  void longListArrivesWhileTheWindowAnswers() {
    std::string list;
    for (int i = 0; i < 200'000; ++i) {
      list += std::to_string(i) + "\t2.5\r\n";
    }
    const QString picture = dir_.filePath("lang.png");
    WriteProject(picture, list);
    window_->Start(dir_.filePath("lang.mnx"));
    auto* box = window_->findChild<QPlainTextEdit*>("txtErg");
    QVERIFY(box->isReadOnly());
    QVERIFY(box->toPlainText().size() < qsizetype(list.size()) / 2);

    QFile::remove(dir_.filePath("lang.mnx"));
    window_->findChild<QAction*>("mnuSaveSettings")->trigger();
    QVERIFY(Read(dir_.filePath("lang.mnx"))
                .contains(QByteArray::fromStdString("199999\t2.5\r\n")));
    QTRY_VERIFY_WITH_TIMEOUT(!box->isReadOnly(), 60'000);
    QCOMPARE(box->document()->blockCount(), 200'001);
    QCOMPARE(window_->state().list.txtErg, list);
  }

  // A Latin-1 name from an old disk, which the locale's text cannot carry:
  // the project opens from the command line's bytes and its save lands
  // beside its picture under the picture's own name.
  void projectWithLatin1NameOpensAndSavesBesideItsPicture() {
    const std::string folder = QFile::encodeName(dir_.path()).toStdString();
    const std::string picture = folder + "/Probe_\xE9t\xE9.png";
    const std::string project = folder + "/Probe_\xE9t\xE9.mnx";
    Form1State saved;
    saved.picture.lblpfad = picture;
    saved.list.txtErg = "1\t2\r\n";
    QVERIFY(ProjektSpeichern(saved, *platform_).has_value());
    std::ofstream(picture) << "PNG";
    platform_->pictures[picture] = {8, 8};

    window_->Start(project);
    QCOMPARE(window_->state().picture.lblpfad, picture);
    QCOMPARE(platform_->loadedPictures.back(), picture);
    std::remove(project.c_str());
    window_->findChild<QAction*>("mnuSaveSettings")->trigger();
    QVERIFY(std::ifstream(project).good());
    std::remove(project.c_str());
    std::remove(picture.c_str());
  }

  void closingAsks_data() {
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("pointTaken");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    const QStringList all{"Save", "Discard", "Cancel"};
    QTest::newRow("NothingChangedNothingAsked")
        << true << false << "" << QStringList() << true << false;
    QTest::newRow("CancelKeepsTheWindow")
        << true << true << "Cancel" << all << false << false;
    QTest::newRow("DiscardCloses")
        << true << true << "Discard" << all << true << false;
    QTest::newRow("SaveSavesAndCloses")
        << true << true << "Save" << all << true << true;
    QTest::newRow("WithoutPicturePathNoSave")
        << false << true << "Discard" << QStringList{"Discard", "Cancel"}
        << true << false;
  }

  void closingAsks() {
    QFETCH(bool, picture);
    QFETCH(bool, pointTaken);
    QFETCH(QString, answer);
    QFETCH(QStringList, offered);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    const QString path = dir_.filePath("frage.png");
    platform_->pictures[path.toStdString()] = {8, 8};
    QFile::remove(dir_.filePath("frage.mnx"));
    window_->Start(picture ? path : QString());
    if (pointTaken) {
      window_->state().lblCoords = "5\t6";
      QTest::mouseClick(window_->findChild<QPushButton*>("cmdAdd"),
                        Qt::LeftButton);
    }

    QuestionAnswerer answerer(answer);
    QCOMPARE(window_->close(), closed);

    answerer.offered.sort();
    offered.sort();
    QCOMPARE(answerer.offered, offered);
    if (!offered.isEmpty()) {
      QCOMPARE(answerer.question, QString("Save the project?"));
    }
    QCOMPARE(window_->isVisible(), !closed);
    QCOMPARE(QFile::exists(dir_.filePath("frage.mnx")), saved);
  }

  void closingKeepsTheWindowWhenTheSaveFails() {
    const QString path = dir_.filePath("gesperrt.png");
    platform_->pictures[path.toStdString()] = {8, 8};
    window_->Start(path);
    platform_->messages.clear();  // start-up's own, e.g. no language file
    window_->state().lblCoords = "5\t6";
    QTest::mouseClick(window_->findChild<QPushButton*>("cmdAdd"),
                      Qt::LeftButton);
    QFile project(dir_.filePath("gesperrt.mnx"));
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.close();
    QFile::setPermissions(project.fileName(), QFileDevice::ReadOwner);

    const QuestionAnswerer answerer("Save");
    QVERIFY(!window_->close());
    QVERIFY(window_->isVisible());
    QCOMPARE(platform_->messages.size(), std::size_t(1));
  }

  void openingOverUnsavedWorkAsks_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("saved");
    QTest::newRow("CancelKeepsEverything")
        << "Cancel" << false << false << false;
    QTest::newRow("DiscardOpensWithTheListKept")
        << "Discard" << false << true << false;
    QTest::newRow("SaveSavesThenOpens") << "Save" << false << true << true;
    QTest::newRow("SaveThatFailsOpensNothing")
        << "Save" << true << false << false;
  }

  // A drop over a point taken since the start asks as closing does.
  void openingOverUnsavedWorkAsks() {
    QFETCH(QString, answer);
    QFETCH(bool, saveFails);
    QFETCH(bool, opened);
    QFETCH(bool, saved);
    const QString before = dir_.filePath("alt.png");
    const QString after = dir_.filePath("neu.png");
    const QString project = dir_.filePath("alt.mnx");
    QFile::remove(project);
    platform_->pictures[before.toStdString()] = {8, 8};
    platform_->pictures[after.toStdString()] = {8, 8};
    window_->Start(before);
    window_->state().lblCoords = "5\t6";
    QTest::mouseClick(window_->findChild<QPushButton*>("cmdAdd"),
                      Qt::LeftButton);
    if (saveFails) QVERIFY(QDir(dir_.path()).mkdir("alt.mnx"));

    const QuestionAnswerer answerer(answer);
    DropFile(window_->pictureView(), after);

    QCOMPARE(answerer.question, QString("Save the project?"));
    QCOMPARE(window_->state().picture.lblpfad,
             (opened ? after : before).toStdString());
    QCOMPARE(platform_->loadedPictures.back(),
             (opened ? after : before).toStdString());
    // The list stays on a new picture as on the old one.
    QCOMPARE(window_->state().list.txtErg, std::string("5\t6\r\n"));
    QCOMPARE(QFileInfo(project).isFile(), saved);
    QDir(dir_.path()).rmdir("alt.mnx");
  }

  void pastingOverUnsavedWorkAsks() {
    window_->Start(QString());
    window_->state().lblCoords = "5\t6";
    QTest::mouseClick(window_->findChild<QPushButton*>("cmdAdd"),
                      Qt::LeftButton);
    platform_->clipboardHasBitmap = true;
    auto* keySink = window_->findChild<QLineEdit*>("txtCoords");
    {
      const QuestionAnswerer answerer("Cancel");
      QTest::keyClick(keySink, Qt::Key_V, Qt::ControlModifier);
      // No picture path names a project to save into.
      QStringList offered = answerer.offered;
      offered.sort();
      QCOMPARE(offered, QStringList({"Cancel", "Discard"}));
    }
    QCOMPARE(platform_->pastedBitmaps, 0);
    {
      const QuestionAnswerer answerer("Discard");
      window_->findChild<QAction*>("mnuBildVonClipb")->trigger();
      QCOMPARE(answerer.question, QString("Save the project?"));
    }
    QCOMPARE(platform_->pastedBitmaps, 1);
    // What was discarded is answered for: the next paste asks nothing.
    QTest::keyClick(keySink, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(platform_->pastedBitmaps, 2);
  }

  // The open dialog starts in the shown picture's folder and keeps the
  // folder it opened from for when no picture's folder is known.
  void openDialogStartsInThePicturesFolder() {
    QDir(dir_.path()).mkpath("a");
    QDir(dir_.path()).mkpath("b");
    const QString shown = dir_.filePath("a/kurve.png");
    const QString chosen = dir_.filePath("b/probe.png");
    QFile(chosen).open(QIODevice::WriteOnly);
    platform_->pictures[shown.toStdString()] = {8, 8};
    platform_->pictures[chosen.toStdString()] = {8, 8};
    window_->Start(shown);

    QString started;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
      auto* dialog =
          qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      chooser.stop();
      started = dialog->directory().absolutePath();
      dialog->selectFile(chosen);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    chooser.start(10);
    window_->findChild<QAction*>("mnuLoadSettings")->trigger();

    QCOMPARE(started, dir_.filePath("a"));
    QCOMPARE(window_->state().picture.lblpfad, chosen.toStdString());
    QCOMPARE(LoadLastOpenFolder(), dir_.filePath("b"));
  }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<BusyPlatform> platform_;
  std::unique_ptr<Form1> window_;
};

QTEST_MAIN(WindowIoTest)
#include "window_io_test.moc"
