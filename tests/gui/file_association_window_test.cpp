/*
 * Exercises the tool window that associates a file type with a program. It writes to a registry
 * store kept as a text file in a temporary folder. The tests cover the window's starting fields
 * and captions, the two options that enable one icon source at a time, files dropped onto the
 * multi-line boxes, and the button that writes the association and shows a summary. They also
 * check that Esc hides the window and leaves the fields as typed. Each test gets a new window over
 * the same store, and the store's file is deleted after each test.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "frm_file_association.h"
#include "shell/mod_registry.h"

using namespace mnx;

namespace {

// The program path the window is built with: the program and icon program boxes start with it, and
// window activation puts it back.
constexpr char kOwnProgram[] = "/opt/mensurix/Mensurix";

// Drags the given local files onto a multi-line box and drops them there, as
// a file manager does.
void DropFiles(QPlainTextEdit* box, const QStringList& paths) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
  data.setUrls(urls);
  // Enter and drop are sent in the order a real drag delivers them, both at the same viewport
  // point and carrying the same data.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
  QCoreApplication::sendEvent(box->viewport(), &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton,
                  Qt::NoModifier);
  QCoreApplication::sendEvent(box->viewport(), &drop);
}

}  // namespace

class FileAssociationWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test gets a fresh window over the same store and program path, so field changes from one
  // test do not reach the next.
  void init() {
    window_ = std::make_unique<FrmFileAssociation>(store_, kOwnProgram);
  }
  void cleanup() {
    window_.reset();
    QFile::remove(folder_.path() + "/store.txt");
  }

  // Option 1, icon taken from the program, starts checked, so the icon path box and its caption
  // start disabled. The window must also carry the tool window type, not a normal window type.
  void isAToolWindowWithItsFields() {
    QCOMPARE(window_->objectName(), QString("frmFileAssociation"));
    QCOMPARE(window_->windowTitle(),
             QString("Dateityp mit Programm assoziieren"));
    QCOMPARE(window_->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QCOMPARE(Line("txtEndung")->text(), QString("mnx"));
    QCOMPARE(Line("txtBeschreibung")->text(), QString("Mensurix"));
    QCOMPARE(Box("txtEXE")->toPlainText(), QString(kOwnProgram));
    QCOMPARE(Line("txtParameter")->text(), QString("%1"));
    QCOMPARE(Box("txtIconPfad")->toPlainText(), QString());
    QCOMPARE(Box("txtIconEXE")->toPlainText(), QString(kOwnProgram));
    QCOMPARE(Line("txtIconNummer")->text(), QString("0"));
    QVERIFY(Option(1)->isChecked());
    QCOMPARE(Option(0)->text(), QString("aus Pfad"));
    QCOMPARE(Option(1)->text(), QString("aus EXE Datei"));
    QCOMPARE(Button()->text(), QString("&erstelle Registry Einreäge"));
    QVERIFY(window_->findChild<QLabel*>("lblErgebnis")->text().isEmpty());
    for (const char* text :
         {"Dateiendung:", "Beschreibung/ Bezeichnung:",
          "Endung wird mit folgender EXE verknüpft: (Drag&Drop)",
          "mitgelieferter Parameter: (%1 für den Dateinamen)",
          "Icon Pfad: (Drag&Drop)",
          "Icon wird aus folgender EXE Darei extrahiert (Drag&Drop):",
          "Icon Nummer aus dieser EXE:"}) {
      QVERIFY2(LabelWith(text) != nullptr, text);
    }
    QCOMPARE(window_->findChild<QGroupBox*>("frameIcon")->title(),
             QString("Icon"));
    QVERIFY(!Box("txtIconPfad")->isEnabled());
    QVERIFY(!LabelWith("Icon Pfad: (Drag&Drop)")->isEnabled());
  }

  // A second click on option 0 leaves it checked, and the path box stays enabled. Option 0
  // disables the program box, the number box and the number's caption, and option 1 swaps this
  // back.
  void optionsEnableTheFieldsOfTheirIconSource() {
    window_->show();
    Click(Option(0));
    QVERIFY(Box("txtIconPfad")->isEnabled());
    QVERIFY(!Box("txtIconEXE")->isEnabled());
    QVERIFY(!Line("txtIconNummer")->isEnabled());
    QVERIFY(!LabelWith("Icon Nummer aus dieser EXE:")->isEnabled());
    Click(Option(0));
    QVERIFY(Box("txtIconPfad")->isEnabled());
    Click(Option(1));
    QVERIFY(!Box("txtIconPfad")->isEnabled());
    QVERIFY(Box("txtIconEXE")->isEnabled());
  }

  // Of two dropped files only the first is taken, and a drop onto the program box fills the icon
  // program box too. Activation resets both program boxes to the window's own program but leaves
  // the icon path as dropped.
  void dropsFillTheirFieldsAndActivationRefills() {
    DropFiles(Box("txtEXE"), {"/usr/bin/other", "/usr/bin/second"});
    QCOMPARE(Box("txtEXE")->toPlainText(), QString("/usr/bin/other"));
    QCOMPARE(Box("txtIconEXE")->toPlainText(), QString("/usr/bin/other"));
    window_->show();
    Click(Option(0));  // the icon path takes drops only while it is enabled
    DropFiles(Box("txtIconPfad"), {"/icons/a.png"});
    QCOMPARE(Box("txtIconPfad")->toPlainText(), QString("/icons/a.png"));
    QCOMPARE(Box("txtIconEXE")->toPlainText(), QString("/usr/bin/other"));

    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window_.get(), &activate);
    QCOMPARE(Box("txtEXE")->toPlainText(), QString(kOwnProgram));
    QCOMPARE(Box("txtIconEXE")->toPlainText(), QString(kOwnProgram));
    QCOMPARE(Box("txtIconPfad")->toPlainText(), QString("/icons/a.png"));
  }

  void buttonRegistersTypedFieldsAndShowsTheSummary() {
    window_->show();
    Line("txtEndung")->clear();
    QTest::keyClicks(Line("txtEndung"), ".ABC");
    Click(Option(0));
    Box("txtIconPfad")->setPlainText("/icons/abc.png");
    QTest::mouseClick(Button(), Qt::LeftButton);

    const auto get = [this](const char* key) {
      return regGetString(store_, RegRoot::ClassesRoot, key, "", "<none>");
    };
    QCOMPARE(get(".abc"), std::string("abcfile"));
    QCOMPARE(get("abcfile\\shell\\open\\command"),
             std::string(kOwnProgram) + " %1");
    QCOMPARE(get("abcfile\\DefaultIcon"), std::string("/icons/abc.png"));
    QCOMPARE(window_->findChild<QLabel*>("lblErgebnis")->text(),
             QString("Dateityp: .abc\r\nRegistriert auf: abcfile\r\n"
                     "open-Anweisung: ") +
                 kOwnProgram + " %1");
  }

  void escapeInAFieldHidesTheWindowAndKeepsTheFields() {
    window_->show();
    QTest::keyClick(Line("txtParameter"), Qt::Key_End);
    QTest::keyClicks(Line("txtParameter"), " -x");
    // Esc goes to the parameter box itself, and the window hides with the text kept as "%1 -x":
    // the starting %1 with " -x" typed after it.
    QTest::keyClick(Line("txtParameter"), Qt::Key_Escape);
    QVERIFY(window_->isHidden());
    QCOMPARE(Line("txtParameter")->text(), QString("%1 -x"));
  }

 private:
  // On the button's own circle and caption, not on the free space beside.
  static void Click(QRadioButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {},
                      QPoint(4, option->height() / 2));
  }
  QLineEdit* Line(const char* name) {
    return window_->findChild<QLineEdit*>(name);
  }
  QPlainTextEdit* Box(const char* name) {
    return window_->findChild<QPlainTextEdit*>(name);
  }
  QRadioButton* Option(int i) {
    return window_->findChild<QRadioButton*>(QString("optIcon(%1)").arg(i));
  }
  QPushButton* Button() {
    return window_->findChild<QPushButton*>("cmdVerknüpfe");
  }
  // Finds a caption by its exact text, returning the first match or null. This is how the tests
  // reach labels that have no object name.
  QLabel* LabelWith(const QString& text) {
    for (QLabel* label : window_->findChildren<QLabel*>()) {
      if (label->text() == text) return label;
    }
    return nullptr;
  }

  QTemporaryDir folder_;
  // The store's path is built from folder_, so folder_ must be declared before it; members are
  // initialised in declaration order.
  RegistryStore store_{(folder_.path() + "/store.txt").toStdString()};
  // Declared last, the window is destroyed first, before the store it was built over.
  std::unique_ptr<FrmFileAssociation> window_;
};

QTEST_MAIN(FileAssociationWindowTest)
#include "file_association_window_test.moc"
