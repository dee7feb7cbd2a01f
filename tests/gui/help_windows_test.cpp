/*
 * Tests the help and About windows on their own, without the main window. For the help window it
 * checks six key pictures and three labels against their design places, each picture against the
 * Drawing it should show, and the difference between Esc and close. Each About window gets a
 * FakePlatform and a Localisation, either from a temporary Sprachen.txt or empty. It is checked
 * for its texts, its three ways to unload, and the manual link with and without a manual beside
 * the program. RunDeferredDeletes lets a QPointer see a window that closed itself go away.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "design_places.h"
#include "drawn_pictures.h"
#include "fake_platform.h"
#include "frm_about.h"
#include "frm_hilfe.h"

using namespace mnx;

namespace {

// Lets a window that closed itself be deleted, as the event loop would.
void RunDeferredDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A language file holding the About description in both languages.
Localisation LanguageIn(const QTemporaryDir& folder, std::int32_t index) {
  // One tab-separated line: the key in brackets, then one text per language, ended by CR LF. The
  // index picks the text, 1 giving the second, as the About test expects.
  const QString path = folder.filePath("Sprachen.txt");
  QFile file(path);
  // If the file cannot be opened it stays unwritten, and the path is returned anyway.
  if (file.open(QIODevice::WriteOnly)) {
    file.write(
        "[About Decription]\tReads numbers off pictures.\t"
        "Liest Zahlen aus Bildern.\r\n");
  }
  return {path.toStdString(), index};
}

}  // namespace

class HelpWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void helpControlsSitAtTheirPlaces_data() {
    AddDesignPlaceColumns();
    // Places are left, top, width and height. The arrows form a T: Up at 1440, 480 above Down at
    // 1440, 960, with Left at 960 and Right at 1920 on the same line.
    DesignPlaceRow("Picture1(0)", {1440, 480, 495, 495});
    DesignPlaceRow("Picture1(1)", {960, 960, 495, 495});
    DesignPlaceRow("Picture1(4)", {1440, 960, 495, 495});
    DesignPlaceRow("Picture1(2)", {1920, 960, 495, 495});
    DesignPlaceRow("Picture1(3)", {3480, 960, 1425, 495});
    DesignPlaceRow("Picture1(5)", {5040, 480, 645, 975});
    // The third argument is the label's expected text; rows without one check the place only.
    DesignPlaceRow("Label2", {840, 1560, 1575, 855},
                   "Shift, Ctrl, Ctrl + Shift");
    DesignPlaceRow("Label3", {3720, 1560, 1575, 855}, "Space, Enter");
    DesignPlaceRow(
        "Label4", {3480, 2520, 2655, 2055},
        "Leer oder Enter fügen den Punkt unter dem Mauszeiger hinzu, so kann "
        "man sich das Klicken sparen...");
  }
  void helpControlsSitAtTheirPlaces() {
    HelpWindow window;
    VerifyDesignPlace(window);
  }

  void helpWindowShowsTheKeysAndTheArrowKeyText() {
    HelpWindow window;
    QCOMPARE(window.objectName(), QString("frmHilfe"));
    QCOMPARE(window.windowTitle(), QString("Hilfe"));
    // A tool window with neither minimise nor maximise button.
    QVERIFY(window.windowFlags().testFlag(Qt::Tool));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const QList<std::pair<QString, Drawing>> keys{
        {"Picture1(0)", Drawing::KeyUp},    {"Picture1(1)", Drawing::KeyLeft},
        {"Picture1(4)", Drawing::KeyDown},  {"Picture1(2)", Drawing::KeyRight},
        {"Picture1(3)", Drawing::KeySpace}, {"Picture1(5)", Drawing::KeyEnter}};
    for (const auto& [name, drawing] : keys) {
      // Each Picture1(n) keeps its index in its object name, so each is found as a single control.
      auto* picture = window.findChild<PictureControl*>(name);
      QVERIFY2(picture != nullptr, qPrintable(name));
      // The control's own painting must equal the reference drawing of its key made at the
      // control's size.
      QCOMPARE(PaintedBy(*picture), DrawnAs(drawing, picture->size()));
    }
    auto* label1 = window.findChild<QLabel*>("Label1");
    QVERIFY(label1 != nullptr);
    // The text uses CR LF breaks, so splitting on them gives five lines; the trailing space on the
    // second line is part of the text.
    QCOMPARE(label1->text().split("\r\n"),
             QStringList({"Pfeiltasten bewegen entweder blinkende Achsen",
                          "oder den Mauscursor (wenn man vorher ins Bild "
                          "klickt) ",
                          "um kleinerere Schritte zu machen, lässt man während "
                          "dem Klicken folgende Tasten gedrückt:",
                          "Shift, Ctrl oder Ctrl + Shift",
                          "(jeweils steigende Genauigkeit)"}));
  }

  void escHidesTheHelpWindowAndCloseUnloadsIt() {
    QPointer<HelpWindow> window = new HelpWindow;
    window->show();
    // Space, unlike Esc, leaves the window shown.
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(window->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);
    RunDeferredDeletes();
    // After Esc and the deferred deletes the object still exists, only hidden; after close it is
    // gone.
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    window->show();
    window->close();
    RunDeferredDeletes();
    QVERIFY(!window);
  }

  void aboutShowsTheBuildsVersionAndTheDescription() {
    QTemporaryDir folder;
    FakePlatform platform;
    const Localisation german = LanguageIn(folder, 1);
    AboutWindow window(platform, german);
    const QString version = QString("Version ") + MENSURIX_BUILD_VERSION;
    QCOMPARE(window.objectName(), QString("frmAbout"));
    // The title is the program name, a space, and the same version line as lblVersion.
    QCOMPARE(window.windowTitle(), "Mensurix " + version);
    QCOMPARE(window.findChild<QLabel*>("lblTitle")->text(),
             QString("Mensurix"));
    QCOMPARE(window.findChild<QLabel*>("lblVersion")->text(), version);
    QCOMPARE(window.findChild<QLabel*>("lblDescription")->text(),
             QString("Liest Zahlen aus Bildern."));
    // The window has no close button; it is left with OK, Enter or Esc.
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(window.findChild<QPushButton*>("cmdOK")->isDefault());
  }

  void aboutWithoutTheDescriptionFillsTheRest() {
    FakePlatform platform;
    // A default Localisation names no file, so the description stays empty while the fixed title
    // still shows.
    const Localisation noFile;
    AboutWindow window(platform, noFile);
    QCOMPARE(window.findChild<QLabel*>("lblDescription")->text(), QString());
    QCOMPARE(window.findChild<QLabel*>("lblTitle")->text(),
             QString("Mensurix"));
  }

  void okEnterAndEscUnloadTheAboutWindow_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    // 0 marks the mouse-click row; the other rows send their key to the OK button.
    QTest::newRow("OK clicked") << 0;
  }
  void okEnterAndEscUnloadTheAboutWindow() {
    QFETCH(int, key);
    FakePlatform platform;
    const Localisation noFile;
    QPointer<AboutWindow> window = new AboutWindow(platform, noFile);
    window->show();
    if (key == 0) {
      QTest::mouseClick(window->findChild<QPushButton*>("cmdOK"),
                        Qt::LeftButton);
    } else {
      // Enter and Esc both go to the button itself and must unload the window just as the click
      // does.
      QTest::keyClick(window->findChild<QPushButton*>("cmdOK"), Qt::Key(key));
    }
    RunDeferredDeletes();
    QVERIFY(!window);
  }

  void theLinkOpensTheManualBesideTheProgram() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath("manual"));
    const QString manual = folder.filePath("manual/index.html");
    QFile file(manual);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    FakePlatform platform;
    platform.programFolder = folder.path().toStdString();
    const Localisation noFile;
    AboutWindow window(platform, noFile);
    auto* link = window.findChild<QLabel*>("Label2");
    // Where the manual is, for when the desktop's opener fails later.
    QCOMPARE(link->toolTip(), manual);
    QVERIFY(link->text().endsWith("index.html"));
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(platform.openedDocuments,
             std::vector<std::string>{manual.toStdString()});
    // A manual that is found raises no message.
    QVERIFY(platform.messages.empty());
  }

  void theLinkWithoutAManualSaysWhereItBelongs() {
    QTemporaryDir folder;
    FakePlatform platform;
    platform.programFolder = folder.path().toStdString();
    const Localisation noFile;
    AboutWindow window(platform, noFile);
    QTest::mouseClick(window.findChild<QLabel*>("Label2"), Qt::LeftButton);
    QVERIFY(platform.openedDocuments.empty());
    // Exactly one message, and it names the full path where the manual was expected.
    QCOMPARE(platform.messages.size(), size_t(1));
    QVERIFY(QString::fromStdString(platform.messages[0].text)
                .contains(folder.filePath("manual/index.html")));
  }
};

QTEST_MAIN(HelpWindowsTest)
#include "help_windows_test.moc"
