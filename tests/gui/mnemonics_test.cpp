// Alt and a letter reaches one control only: in every window of the
// program, in every language, the menu titles and the window's own controls
// together take each letter once, and so do the entries of each menu.
#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMultiMap>

#include "program_windows.h"

namespace {

// The texts that take part in one window's Alt keys, as "where: text" by
// the key they take.
using Mnemonics = QMultiMap<QString, QString>;

void Take(Mnemonics& taken, const QString& text, const QString& where) {
  const QKeySequence key = QKeySequence::mnemonic(text);
  if (!key.isEmpty()) {
    taken.insert(key.toString(), where + ": \"" + text + "\"");
  }
}

Mnemonics WindowMnemonics(QWidget& window) {
  Mnemonics taken;
  for (QWidget* control : OwnControls(window)) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      Take(taken, button->text(), Describe(*control));
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
      Take(taken, frame->title(), Describe(*control));
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
      // Only a label with a buddy reads "&" as a mnemonic.
      if (label->buddy() != nullptr) {
        Take(taken, label->text(), Describe(*control));
      }
    } else if (auto* bar = qobject_cast<QMenuBar*>(control)) {
      for (QAction* title : bar->actions()) {
        const QMenu* menu = title->menu();
        Take(taken, title->text(),
             "menu " + (menu != nullptr ? menu->objectName() : QString()));
      }
    }
  }
  return taken;
}

Mnemonics MenuMnemonics(const QMenu& menu) {
  Mnemonics taken;
  for (QAction* entry : menu.actions()) {
    Take(taken, entry->text(), entry->objectName());
  }
  return taken;
}

// Every letter taken twice, one line each.
QStringList Clashes(const QString& scope, const Mnemonics& taken) {
  QStringList clashes;
  for (const QString& key : taken.uniqueKeys()) {
    const QStringList holders = taken.values(key);
    if (holders.size() > 1) {
      clashes << scope + ", " + key + ": " + holders.join(" and ");
    }
  }
  return clashes;
}

QStringList ProgramClashes() {
  QStringList clashes;
  for (QWidget* window : RunningProgram::Windows()) {
    clashes << Clashes(window->objectName(), WindowMnemonics(*window));
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
      clashes << Clashes(menu->objectName(), MenuMnemonics(*menu));
    }
  }
  return clashes;
}

}  // namespace

class MnemonicsTest : public QObject {
  Q_OBJECT

 private slots:
  void noLetterTwiceInAnyWindow_data() { AddTextsRows(); }
  void noLetterTwiceInAnyWindow() {
    QFETCH(Texts, texts);
    RunningProgram program(texts);
    // The walk finds the windows and their controls; a few it must find.
    QVERIFY(RunningProgram::Windows().size() >= 5);
    const Mnemonics main = WindowMnemonics(program.main());
    QVERIFY(main.contains("Alt+S"));
    QVERIFY(!main.values("Alt+S").filter("cmdCls").isEmpty());
    QStringList clashes = ProgramClashes();
    program.WithTheCloseQuestion([&](QWidget& question) {
      clashes << Clashes("close question", WindowMnemonics(question));
    });
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("\n")));
  }

  // The walk would miss a clash if it missed the controls: a menu title
  // that takes the list's clear key is found.
  void aClashIsFound() {
    RunningProgram program(Texts::English);
    program.main().findChild<QMenu*>("mnuLanguages")->setTitle("&Sprache");
    QStringList clashes = ProgramClashes();
    QCOMPARE(clashes.size(), 1);
    QVERIFY(clashes[0].contains("cmdCls") && clashes[0].contains("Alt+S"));
    program.main().findChild<QAction*>("mnuRedo")->setText("&Save again");
    clashes = ProgramClashes();
    QCOMPARE(clashes.size(), 2);
    QVERIFY(clashes.filter("mnuDatei").size() == 1);
  }
};

QTEST_MAIN(MnemonicsTest)
#include "mnemonics_test.moc"
