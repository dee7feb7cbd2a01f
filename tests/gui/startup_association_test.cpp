/*
 * Checks that Form1::Start runs its startup association callback only once, after the main window
 * is shown and exposed, and not inside Start itself. It also checks that the mnuFileAssoc entry is
 * hidden and disabled by default, and that once enabled it opens a single FrmFileAssociation
 * showing the program's path.
 */
#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>
#include <memory>

#include "fake_platform.h"
#include "form1.h"
#include "frm_file_association.h"

using namespace mnx;

class StartupAssociationTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { window_ = std::make_unique<Form1>(platform_); }
  void cleanup() { window_.reset(); }

  void runsOnceAfterTheFirstFrame() {
    int runs = 0;
    bool shownFirst = false;
    // The callback records whether its parent is the main window and already exposed at the moment
    // it runs.
    window_->Start(QString(), [&](QWidget* parent) {
      ++runs;
      shownFirst = parent == window_.get() && parent->isVisible() &&
                   parent->windowHandle()->isExposed();
    });
    // Nothing of it holds up the start.
    QCOMPARE(runs, 0);
    // Spins the event loop until the callback has run or the wait times out.
    QTRY_COMPARE(runs, 1);
    QVERIFY(shownFirst);
    // One more pass of events shows the callback does not repeat.
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
  }

  void menuEntryIsNotOffered() {
    window_->Start(QString());
    auto* entry = window_->findChild<QAction*>("mnuFileAssoc");
    QVERIFY(!entry->isVisible());
    QVERIFY(!entry->isEnabled());
    // Triggering a disabled action does nothing, so no association window is created.
    entry->trigger();
    QVERIFY(window_->findChild<FrmFileAssociation*>() == nullptr);
  }

  void menuEntryOpensTheAssociationWindow() {
    window_->Start(QString());
    auto* entry = window_->findChild<QAction*>("mnuFileAssoc");
    entry->setEnabled(true);
    entry->trigger();
    auto* association = window_->findChild<FrmFileAssociation*>();
    QVERIFY(association != nullptr);
    QVERIFY(association->isVisible());
    QCOMPARE(association->findChild<QPlainTextEdit*>("txtEXE")->toPlainText(),
             QCoreApplication::applicationFilePath());
    // A second trigger reuses the open window instead of adding one.
    entry->trigger();
    QCOMPARE(window_->findChildren<FrmFileAssociation*>().size(), 1);
  }

 private:
  FakePlatform platform_;
  std::unique_ptr<Form1> window_;
};

QTEST_MAIN(StartupAssociationTest)
#include "startup_association_test.moc"
