/*
 * Tests language switching through the real main and settings windows. Each test gets its own
 * program folder and config folder, handed to a FakePlatform, and may copy the delivered language
 * file into the program folder. It then starts Form1 and reads back captions, menu titles,
 * tooltips, which language entry is checked, the bytes of Settings.txt, and the messages
 * FakePlatform recorded. The settings window exists only after its first showing, so the helpers
 * toggle it into being before reading from it.
 */
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "apply_texts.h"
#include "fake_platform.h"
#include "form1.h"
#include "settings_window.h"

using namespace mnx;

namespace {

// Built-in start-up hint for Label5; it is expected both with no language file and after a restart
// into German, because the hint is set after the language.
const QString kStartHint = "Format\nzB: 0.00 oder 0.00e+0";
// Adjacent string literals join the build-time data folder macro with the file name, so every test
// copies or re-encodes the same delivered file.
const QString kDelivered = QStringLiteral(MENSURIX_DATA_DIR "/Sprachen.txt");

// Yields "<missing>" instead of empty bytes when the file cannot be opened, so a missing file
// never matches an expected empty or real content.
QByteArray Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

// WriteOnly truncates, so writing "" empties a file; the switch test relies on this to see whether
// a choice writes the settings file again.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

// The language through the real windows: a program folder of its own with
// the delivered language file, and the settings file beside it.
class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test; replacing the unique_ptrs deletes the previous temporary folders, so
  // no test sees another's Sprachen.txt or Settings.txt.
  void init() {
    program_ = std::make_unique<QTemporaryDir>();
    config_ = std::make_unique<QTemporaryDir>();
    platform_ = std::make_unique<FakePlatform>();
    platform_->programFolder = program_->path().toStdString();
    platform_->userConfigFolder = config_->path().toStdString();
  }
  // The window goes first because Form1 was built on *platform_ and must not outlive it.
  void cleanup() {
    window_.reset();
    platform_.reset();
  }

  // With the delivered file, the program starts in English with entry 0 checked, and start-up
  // already writes the index as "[Language]", a tab and CRLF.
  void aSwitchChangesBothWindowsAndRewritesTheFile() {
    DeliverLanguageFile();
    Start();
    QCOMPARE(Caption<QLabel>("Label3"), "End X");
    QCOMPARE(Menu("mnuDatei")->title(), "&File");
    QCOMPARE(Menu("mnuLupenFaktoren")->title(), "Magnifier &zoom");
    QVERIFY(ToolTip("txtStartX").contains("power of ten"));
    // Both coordinate boxes share one tooltip text.
    QCOMPARE(ToolTip("txtEndeY"), ToolTip("txtStartX"));
    QCOMPARE(SettingsCaption("Label(2)"), "Axis thickness");
    QVERIFY(Checked(0) && !Checked(1));
    QCOMPARE(Read(SettingsFile()), "[Language]\t0\r\n");

    // Triggering entry 1 re-texts the main window at once, moves the check mark and rewrites the
    // settings file with index 1.
    Choose(1);
    QCOMPARE(Caption<QLabel>("Label3"), "Ende X");
    QCOMPARE(Caption<QLabel>("Label5"), "Format\nz.\u00A0B. 0.00 oder 0.00e+0");
    QCOMPARE(Menu("mnuDatei")->title(), "&Datei");
    QCOMPARE(Menu("mnuLupenFaktoren")->title(), "Lupen&vergrößerung");
    QCOMPARE(Action("mnuLanguage(1)")->text(), "Deutsch");
    QVERIFY(ToolTip("txtStartX").contains("Zehnerpotenz"));
    QVERIFY(!Checked(0) && Checked(1));
    QCOMPARE(Read(SettingsFile()), "[Language]\t1\r\n");
    // The settings window takes the language when it is shown next.
    QCOMPARE(SettingsCaption("Label(2)"), "Axis thickness");
    Settings()->show();
    QCOMPARE(SettingsCaption("Label(2)"), "Achsendicke");
    QVERIFY(Settings()
                ->findChild<QWidget*>("txtAchsendicke")
                ->toolTip()
                .contains("Dicke"));

    // The entry already checked applies the texts again and stays checked.
    Write(SettingsFile(), "");
    // The file was just emptied, so finding index 1 again proves a repeated choice still writes
    // it.
    Choose(1);
    QVERIFY(!Checked(0) && Checked(1));
    QCOMPARE(Read(SettingsFile()), "[Language]\t1\r\n");
    // No message was raised in the whole sequence while the file was present.
    QVERIFY(platform_->messages.empty());
  }

  // With no Sprachen.txt, start-up raises exactly one critical "Language file not found" error,
  // keeps the built-in German texts and still checks entry 0.
  void aStartWithoutTheFileSaysSoAndKeepsTheBuiltInTexts() {
    Start();
    QCOMPARE(platform_->messages.size(), std::size_t(1));
    QCOMPARE(platform_->messages[0].text, "Language file not found");
    QCOMPARE(platform_->messages[0].caption, "Error");
    QCOMPARE(platform_->messages[0].icon, MessageIcon::Critical);
    QCOMPARE(Caption<QLabel>("Label3"), "Ende X");
    QCOMPARE(Caption<QLabel>("Label5"), kStartHint);
    QCOMPARE(Menu("mnuDatei")->title(), "&Datei");
    QCOMPARE(SettingsCaption("Label(2)"), "Achsendicke");
    QVERIFY(Checked(0));
    // The window's own tooltips.
    QVERIFY(ToolTip("txtStartX").contains("10er Potenz"));
    QVERIFY(ToolTip("PicAchsen").contains("zwei Klicks"));
    QVERIFY(ToolTip("picHelp").contains("Hilfe anzeigen"));
    QVERIFY(ToolTip("picSEM").contains("Kipp-Winkel"));

    // A choice still moves the mark and is kept, with the message again.
    Choose(1);
    // A choice repeats the error, so there are now two messages; the texts stay German, yet the
    // mark moves and index 1 is saved.
    QCOMPARE(platform_->messages.size(), std::size_t(2));
    QCOMPARE(Caption<QLabel>("Label3"), "Ende X");
    QVERIFY(Checked(1));
    QCOMPARE(Read(SettingsFile()), "[Language]\t1\r\n");
    Settings()->show();
    QCOMPARE(SettingsCaption("Label(2)"), "Achsendicke");
  }

  // A file saved as UTF-16 (with its byte order mark) reads like the
  // delivered one; a file that gives none of the texts (UTF-16 without the
  // mark, another program's file) is said once and changes no text.
  void aFileInAnotherFormGivesItsTextsOrNone_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("label3");
    QTest::addColumn<QString>("settingsLabel2");
    QTest::addColumn<QString>("message");
    // The delivered file is read as UTF-8 and re-encoded below, so each row carries the same texts
    // in a different byte form.
    const QString delivered = QString::fromUtf8(Read(kDelivered));
    QStringEncoder little(QStringEncoder::Utf16LE,
                          QStringConverter::Flag::WriteBom);
    QStringEncoder big(QStringEncoder::Utf16BE,
                       QStringConverter::Flag::WriteBom);
    // The same encoding without WriteBom, so no byte order mark precedes the text.
    QStringEncoder bare(QStringEncoder::Utf16LE);
    QTest::newRow("UTF-16, little end first")
        << QByteArray(little(delivered)) << "End X"
        << "Axis thickness"
        << "";
    QTest::newRow("UTF-16, big end first")
        << QByteArray(big(delivered)) << "End X"
        << "Axis thickness"
        << "";
    // An empty message column means no message may be raised; this text marks rows where the file
    // yields nothing.
    const QString noTexts = "Language file holds no texts for this language";
    QTest::newRow("UTF-16 without its mark")
        << QByteArray(bare(delivered)) << "Ende X"
        << "Achsendicke" << noTexts;
    QTest::newRow("another program's file")
        << QByteArray("[Title]\tSomething else\r\n") << "Ende X"
        << "Achsendicke" << noTexts;
  }
  void aFileInAnotherFormGivesItsTextsOrNone() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, label3);
    QFETCH(QString, settingsLabel2);
    QFETCH(QString, message);
    // Replaces the language file with the row's bytes before start-up.
    Write(program_->filePath("Sprachen.txt"), bytes);
    Start();
    QCOMPARE(Caption<QLabel>("Label3"), label3);
    QCOMPARE(SettingsCaption("Label(2)"), settingsLabel2);
    if (message.isEmpty()) {
      QVERIFY(platform_->messages.empty());
    } else {
      QCOMPARE(platform_->messages.size(), std::size_t(1));
      // Messages hold std::string, so the text is converted before comparing with the QString
      // column.
      QCOMPARE(QString::fromStdString(platform_->messages[0].text), message);
    }
  }

  void aRestartBringsTheChoiceBack() {
    DeliverLanguageFile();
    // A saved index of 1 before start must bring German back without any menu choice.
    Write(SettingsFile(), "[Language]\t1\r\n");
    Start();
    QCOMPARE(Caption<QLabel>("Label3"), "Ende X");
    // The two-click panel, made only now, takes the language too.
    QTest::mouseClick(window_->findChild<QWidget*>("PicAchsen"),
                      Qt::LeftButton);
    QCOMPARE(Caption<QPushButton>("cmdAchsenClose"), "x");
    // The menu title comes from the file ("Sp&rache"), not from the built-in text.
    QCOMPARE(Menu("mnuLanguages")->title(), "Sp&rache");
    // The start-up hint comes after the language.
    QCOMPARE(Caption<QLabel>("Label5"), kStartHint);
    QVERIFY(!Checked(0) && Checked(1));
    QCOMPARE(Read(SettingsFile()), "[Language]\t1\r\n");
  }

  // Index 99 has no menu entry, so English is shown with entry 0 checked, and the file keeps 99
  // rather than being corrected.
  void anIndexWithoutMenuEntryShowsEnglishAndLeavesTheFile() {
    DeliverLanguageFile();
    Write(SettingsFile(), "[Language]\t99\r\n");
    Start();
    QCOMPARE(Caption<QLabel>("Label3"), "End X");
    QVERIFY(Checked(0) && !Checked(1));
    QCOMPARE(Read(SettingsFile()), "[Language]\t99\r\n");
  }

  // After choosing German, the message from saving settings starts with German text too.
  void theProgramsMessagesFollowTheLanguage() {
    DeliverLanguageFile();
    Start();
    Choose(1);
    Action("mnuSaveSettings")->trigger();
    QCOMPARE(platform_->messages.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(platform_->messages[0].text)
                .startsWith("Das Projekt kann nicht gespeichert werden"));
  }

 private:
  void DeliverLanguageFile() {
    // QFile::copy fails if the target exists; each test's fresh folder keeps it empty.
    QVERIFY(QFile::copy(kDelivered, program_->filePath("Sprachen.txt")));
  }
  // The settings file lives in the program folder, not in the config folder.
  QString SettingsFile() const { return program_->filePath("Settings.txt"); }

  void Start() {
    window_ = std::make_unique<Form1>(*platform_);
    window_->Start(QString());
  }
  void Choose(int index) {
    // Entries are named "mnuLanguage(N)"; trigger() acts like a menu click.
    Action(QString("mnuLanguage(%1)").arg(index))->trigger();
  }

  QAction* Action(const QString& name) const {
    return window_->findChild<QAction*>(name);
  }
  QMenu* Menu(const QString& name) const {
    return window_->findChild<QMenu*>(name);
  }
  // Uses the same entry names as Choose, so Checked(1) reads the entry that Choose(1) triggers.
  bool Checked(int index) const {
    return Action(QString("mnuLanguage(%1)").arg(index))->isChecked();
  }
  template <class W>
  QString Caption(const QString& name) const {
    return window_->findChild<W*>(name)->text();
  }
  QString ToolTip(const QString& name) const {
    return window_->findChild<QWidget*>(name)->toolTip();
  }
  SettingsWindow* Settings() const {
    // A window already made is reused, so a later read sees its texts as of its last showing.
    if (auto* made = window_->findChild<SettingsWindow*>("frmSettings")) {
      return made;
    }
    // Made at its first showing: show it once and hide it again.
    auto* f4 = window_->findChild<QAction*>("mnuEinstellungen");
    f4->trigger();
    f4->trigger();
    return window_->findChild<SettingsWindow*>("frmSettings");
  }
  QString SettingsCaption(const QString& name) const {
    return Settings()->findChild<QLabel*>(name)->text();
  }

  // Owns the temporary program folder; SettingsFile and the delivered copy both point into it.
  std::unique_ptr<QTemporaryDir> program_;
  std::unique_ptr<QTemporaryDir> config_;
  std::unique_ptr<FakePlatform> platform_;
  // Reset in cleanup and replaced by each Start, so Start may be called once per test.
  std::unique_ptr<Form1> window_;
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
