/*
 * Exercises the ? menu through the real main window. F1 and the Help entry show a single
 * HelpWindow child; Esc hides it and close deletes it. About shows a single AboutWindow with the
 * build version, unloads on Enter, takes its description from the language chosen before it
 * opened, and its link opens the manual in the program folder. init gives each slot a fresh
 * temporary program folder holding the delivered Sprachen.txt, a FakePlatform whose program and
 * user config folders point there, and an active Form1. cleanup tears these down in reverse order.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "fake_platform.h"
#include "form1.h"
#include "frm_about.h"
#include "frm_hilfe.h"

using namespace mnx;

namespace {

// Lets a window that closed itself be deleted, as the event loop would.
void RunDeferredDeletes() {
  // deleteLater posts DeferredDelete events; sending them now lets a QPointer see the deletion
  // within the same slot.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// The menu "?" through the real main window, in a program folder of its own
// that holds the delivered language file.
class HelpMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    program_ = std::make_unique<QTemporaryDir>();
    // MENSURIX_DATA_DIR is a string literal, so the file name is joined to it by literal
    // concatenation.
    QVERIFY(QFile::copy(MENSURIX_DATA_DIR "/Sprachen.txt",
                        program_->filePath("Sprachen.txt")));
    platform_ = std::make_unique<FakePlatform>();
    platform_->programFolder = program_->path().toStdString();
    platform_->userConfigFolder = program_->path().toStdString();
    window_ = std::make_unique<Form1>(*platform_);
    window_->Start(QString());
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Shortcut keys such as F1 reach their actions only while the window is active, so the slot
    // waits for that.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() {
    // The window goes first, then the platform it was built with, then the folder the platform
    // points to.
    window_.reset();
    platform_.reset();
    program_.reset();
  }

  void f1ShowsOneHelpWindowEscHidesItCloseUnloadsIt() {
    QTest::keyClick(window_.get(), Qt::Key_F1);
    // The second F1 must reuse the open help window, not make another.
    QTest::keyClick(window_.get(), Qt::Key_F1);
    QCOMPARE(window_->findChildren<HelpWindow*>().size(), 1);
    QPointer<HelpWindow> help = window_->findChild<HelpWindow*>();
    QVERIFY(help->isVisible());

    // Esc only hides the window; it stays a child and the next F1 finds and shows the same object.
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    // The help window took activation, so the main window is made active again for its shortcut.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F1);
    QCOMPARE(window_->findChild<HelpWindow*>(), help.data());
    QVERIFY(help->isVisible());

    // Unlike Esc, close deletes the window once deferred deletes run; the Help entry then creates
    // a new one.
    help->close();
    RunDeferredDeletes();
    QVERIFY(!help);
    window_->findChild<QAction*>("mnuHelp")->trigger();
    QCOMPARE(window_->findChildren<HelpWindow*>().size(), 1);
    QVERIFY(window_->findChild<HelpWindow*>()->isVisible());
  }

  void aboutShowsTheBuildsVersionAndOkUnloadsIt() {
    auto* about = window_->findChild<QAction*>("mnuAbout");
    about->trigger();
    // A second trigger while the window is open must not add another.
    about->trigger();
    QCOMPARE(window_->findChildren<AboutWindow*>().size(), 1);
    QPointer<AboutWindow> window = window_->findChild<AboutWindow*>();
    QVERIFY(window->isVisible());
    QCOMPARE(window->findChild<QLabel*>("lblVersion")->text(),
             QString("Version ") + MENSURIX_BUILD_VERSION);
    QCOMPARE(window->windowTitle(),
             QString("Mensurix Version ") + MENSURIX_BUILD_VERSION);
    // Return acts as a click on the default OK button, which unloads the window.
    QTest::keyClick(window, Qt::Key_Return);
    RunDeferredDeletes();
    QVERIFY(!window);
  }

  void theNextAboutShowsTheLanguageChosenMeanwhile() {
    const auto description = [this] {
      return window_->findChild<AboutWindow*>()
          ->findChild<QLabel*>("lblDescription")
          ->text();
    };
    // Index 0 gives the English description and 1 the German one, as the expected texts show.
    window_->findChild<QAction*>("mnuLanguage(0)")->trigger();
    window_->findChild<QAction*>("mnuAbout")->trigger();
    const QString english = description();
    QVERIFY(english.startsWith("Mensurix reads numbers off pictures"));

    window_->findChild<QAction*>("mnuLanguage(1)")->trigger();
    QCOMPARE(description(), english);  // an open window keeps its text
    QTest::keyClick(window_->findChild<AboutWindow*>(), Qt::Key_Escape);
    RunDeferredDeletes();
    window_->findChild<QAction*>("mnuAbout")->trigger();
    // Only an About window created after the switch shows the new language.
    QVERIFY(description().startsWith("Mensurix liest Zahlen aus Bildern"));
  }

  void theLinkOpensTheManualShippedBesideTheProgram() {
    // The link looks for manual/index.html in the program folder; an empty file is enough.
    QVERIFY(QDir(program_->path()).mkpath("manual"));
    QFile page(program_->filePath("manual/index.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    window_->findChild<QAction*>("mnuAbout")->trigger();
    QTest::mouseClick(
        window_->findChild<AboutWindow*>()->findChild<QLabel*>("Label2"),
        Qt::LeftButton);
    // FakePlatform records the opened document, so the test can compare the exact path.
    QCOMPARE(platform_->openedDocuments,
             std::vector<std::string>{page.fileName().toStdString()});
  }

 private:
  std::unique_ptr<QTemporaryDir> program_;
  std::unique_ptr<FakePlatform> platform_;
  std::unique_ptr<Form1> window_;
};

QTEST_MAIN(HelpMenuTest)
#include "help_menu_test.moc"
