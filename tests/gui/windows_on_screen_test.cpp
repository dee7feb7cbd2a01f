// Every window of the program opens wholly on the screen that holds the main
// window, with or without a window manager to place it.
#include <QScreen>

#include "program_windows.h"

class WindowsOnScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void everyWindowOpensWhollyOnTheMainWindowsScreen() {
    RunningProgram program(Texts::English);
    QWidget& main = program.main();
    const QRect screen = main.screen()->availableGeometry();
    const QList<QWidget*> windows = RunningProgram::Windows();
    QVERIFY(windows.size() >= 5);
    for (QWidget* window : windows) {
      if (window == &main) continue;
      QVERIFY2(screen.contains(window->frameGeometry()),
               qPrintable(Describe(*window)));
    }
    // The settings window's design place reaches past this screen's right
    // edge: it came in only as far as needed.
    const QWidget* settings = main.findChild<QWidget*>("frmSettings");
    QCOMPARE(settings->frameGeometry().right(), screen.right());
    // The help window has no place of its own: it opens over the main
    // window.
    const QWidget* help = main.findChild<QWidget*>("frmHilfe");
    QVERIFY((help->frameGeometry().center() - main.frameGeometry().center())
                .manhattanLength() <= 2);
  }

  // Hidden and shown again, a window the user has put somewhere on the
  // screen stays there.
  void aWindowShownAgainKeepsItsPlace() {
    RunningProgram program(Texts::English);
    QWidget* help = program.main().findChild<QWidget*>("frmHilfe");
    help->move(20, 30);
    help->hide();
    help->show();
    QCOMPARE(help->pos(), QPoint(20, 30));
  }
};

QTEST_MAIN(WindowsOnScreenTest)
#include "windows_on_screen_test.moc"
