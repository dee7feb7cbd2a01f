/*
 * Checks that LoadViewOptions and SaveViewOptions round-trip through the user-scope ini file that
 * test mode moves aside. Defaults come back when values are missing or of the wrong kind. init and
 * cleanup empty the file, so each case starts from nothing stored.
 */
#include "view_preferences.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using namespace mnx;

class ViewPreferencesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { Stored().clear(); }
  void cleanup() { Stored().clear(); }

  void defaultsWithoutAConfiguration() {
    QCOMPARE(LoadViewOptions(), ViewOptions{});
    // "qttest" in the path shows that test mode redirected the file.
    QVERIFY(Stored().fileName().contains("qttest"));
  }

  void choicesLastAcrossRuns() {
    const ViewOptions chosen{
        .magnifier = true, .magnification = 8, .showMarks = false};
    SaveViewOptions(chosen);
    QCOMPARE(LoadViewOptions(), chosen);
    // Beside the program's other files for the user.
    QVERIFY(QFile::exists(QStandardPaths::writableLocation(
                              QStandardPaths::GenericConfigLocation) +
                          "/mensurix/Mensurix.ini"));
  }

  void valuesOfTheWrongKindKeepTheirDefaults() {
    QSettings& stored = Stored();
    stored.setValue("view/magnifier", "yes");
    // 3 is a number but not an offered magnification, so it still loads as the default.
    stored.setValue("view/magnification", 3);
    stored.setValue("view/showMarks", "maybe");
    // The file is written now, because LoadViewOptions reads through its own settings object.
    stored.sync();
    QCOMPARE(LoadViewOptions(), ViewOptions{});
    stored.setValue("view/magnification", "many");
    stored.sync();
    QCOMPARE(LoadViewOptions().magnification, 4);
  }

 private:
  // A single static QSettings is shared by every case, so clear() and setValue act on the same
  // object.
  static QSettings& Stored() {
    static QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                              "mensurix", "Mensurix");
    return settings;
  }
};

QTEST_MAIN(ViewPreferencesTest)
#include "view_preferences_test.moc"
