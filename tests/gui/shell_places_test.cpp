#include "shell_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "shell/mod_registry.h"

using namespace mnx;

namespace {

struct Shown {
  QString caption;
  QString text;
  QMessageBox::Icon icon;
};

// Notes every message box as it shows and answers it with OK.
class BoxAnswerer : public QObject {
 public:
  std::vector<Shown> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box != nullptr && event->type() == QEvent::Show) {
      shown.push_back({box->windowTitle(), box->text(), box->icon()});
      QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
    }
    return false;
  }
};

std::string Texts(std::string_view key) {
  return key == "[File types were associated]" ? "associated" : "refused";
}

}  // namespace

class ShellPlacesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Everything the program writes for the desktop goes below the test's
    // own folder.
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toUtf8());
    qApp->installEventFilter(&answerer_);
  }

  void firstStartAssociatesAndSaysSoOnce() {
    AssociateProjectFiles(nullptr, Texts);
    QCOMPARE(answerer_.shown.size(), 1u);
    QCOMPARE(answerer_.shown[0].caption, QString("Installation"));
    QCOMPARE(answerer_.shown[0].text, QString("associated"));
    QCOMPARE(answerer_.shown[0].icon, QMessageBox::NoIcon);

    // The folder the system names, as the program's own folder would be.
    const QString program =
        QString::fromStdString(ProgramFolder()) + "/Mensurix";
    QCOMPARE(QString::fromStdString(ProgramFolder()),
             QCoreApplication::applicationDirPath());
    RegistryStore store(
        (home_.path() + "/config/mensurix/registry.txt").toStdString());
    QCOMPARE(QString::fromStdString(
                 regGetString(store, RegRoot::ClassesRoot,
                              "mnxfile\\shell\\open\\command", "", "")),
             "\"" + program + "\" \"%1\"");
    QFile entry(home_.path() + "/data/applications/mensurix.desktop");
    QVERIFY(entry.open(QIODevice::ReadOnly));
    QVERIFY(entry.readAll().contains(("\nExec=" + program + " %f\n").toUtf8()));
    QVERIFY(QFile::exists(home_.path() + "/data/mime/packages/mensurix.xml"));

    AssociateProjectFiles(nullptr, Texts);
    QCOMPARE(answerer_.shown.size(), 1u);
  }

  // Earlier versions kept the language and view choices in a folder whose
  // name differs only by a capital from the association store's.
  void oneConfigurationFolderTakesTheOldOnesFiles() {
    QDir().mkpath(home_.path() + "/config/Mensurix");
    QFile old(home_.path() + "/config/Mensurix/Mensurix.ini");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("[view]\nmagnifier=true\n");
    old.close();
    SettleUserFolders();
    QCOMPARE(QString::fromStdString(UserConfigFolder()),
             home_.path() + "/config/mensurix");
    QVERIFY(QFile::exists(home_.path() + "/config/mensurix/Mensurix.ini"));
    QVERIFY(!QDir(home_.path() + "/config/Mensurix").exists());
  }

  // A relative folder would put the user's files under whatever folder the
  // program was started from.
  void relativeFoldersAreIgnored() {
    qputenv("XDG_CONFIG_HOME", "config");
    qputenv("XDG_DATA_HOME", "data");
    SettleUserFolders();
    QCOMPARE(QString::fromStdString(UserConfigFolder()),
             home_.path() + "/.config/mensurix");
    QCOMPARE(QString::fromStdString(UserDesktopSide().dataHome),
             home_.path() + "/.local/share");
  }

 private:
  QTemporaryDir home_;
  BoxAnswerer answerer_;
};

QTEST_MAIN(ShellPlacesTest)
#include "shell_places_test.moc"
