#pragma once

// The program with every window and panel it has open, for the checks that
// walk all of them: the main window in a program folder of its own, in one
// of the languages, and the windows found by walking, not by name.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "fake_platform.h"
#include "form1.h"
#include "lean_style.h"

// The texts a walk runs with: the windows' own built-in ones (no language
// file), or one column of the delivered language file.
enum class Texts { BuiltIn, English, German };

inline void AddTextsRows() {
  QTest::addColumn<Texts>("texts");
  QTest::newRow("built-in") << Texts::BuiltIn;
  QTest::newRow("English") << Texts::English;
  QTest::newRow("German") << Texts::German;
}

class RunningProgram {
 public:
  explicit RunningProgram(Texts texts) {
    // The style the program draws with, as main() installs it.
    if (dynamic_cast<mnx::LeanStyle*>(QApplication::style()) == nullptr) {
      QApplication::setStyle(new mnx::LeanStyle);
    }
    platform_.programFolder = folder_.path().toStdString();
    platform_.userConfigFolder = folder_.path().toStdString();
    if (texts != Texts::BuiltIn) {
      QFile::copy(QStringLiteral(MENSURIX_DATA_DIR "/Sprachen.txt"),
                  folder_.filePath("Sprachen.txt"));
    }
    window_ = std::make_unique<mnx::Form1>(platform_);
    window_->Start(QString());
    if (texts == Texts::German) {
      window_->findChild<QAction*>("mnuLanguage(1)")->trigger();
    }
    OpenEveryWindow();
  }

  mnx::Form1& main() { return *window_; }
  mnx::FakePlatform& platform() { return platform_; }

  // Every window of the program: the main window and those opened above;
  // menus and tooltips are popups of a window, not windows of their own.
  static QList<QWidget*> Windows() {
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const Qt::WindowType type = w->windowType();
      if (!w->isHidden() &&
          (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)) {
        windows.append(w);
      }
    }
    return windows;
  }

  // Runs look on the question the main window asks before it closes with
  // unsaved work (Save, Discard, Cancel), then cancels it. The question is
  // modal, so it is looked at from the event loop while it waits.
  void WithTheCloseQuestion(const std::function<void(QWidget&)>& look) {
    // A picture from a file, so the question offers Save too.
    const QString picture = folder_.filePath("chart.png");
    QFile(picture).open(QIODevice::WriteOnly);
    platform_.pictures[picture.toStdString()] = {400, 300};
    window_->Open(picture);
    QTest::mouseClick(window_->findChild<QWidget*>("cmdAdd"), Qt::LeftButton);
    bool looked = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      look(*box);
      looked = true;
      box->reject();
    });
    window_->close();
    QVERIFY2(looked, "no question before closing");
  }

 private:
  // What is made on first use is made here. A new window or panel that
  // appears only when asked for joins the walks by being opened here.
  void OpenEveryWindow() {
    // The trace panel first: the panels after it end its mode.
    window_->findChild<QAction*>("mnuTrace")->trigger();
    window_->findChild<QAction*>("mnuStraighten")->trigger();
    for (const char* button : {"PicAchsen", "picHelp", "picSEM"}) {
      QTest::mouseClick(window_->findChild<QWidget*>(button), Qt::LeftButton);
    }
    for (const char* entry : {"mnuEinstellungen", "mnuHelp", "mnuAbout"}) {
      window_->findChild<QAction*>(entry)->trigger();
    }
    // Not offered to the user, but a window of the program all the same.
    QAction* fileTypes = window_->findChild<QAction*>("mnuFileAssoc");
    fileTypes->setEnabled(true);
    fileTypes->trigger();
    fileTypes->setEnabled(false);
  }

  QTemporaryDir folder_;
  mnx::FakePlatform platform_;
  std::unique_ptr<mnx::Form1> window_;
};

// The controls of window, the panels inside it included, but not those of
// other windows and not those hidden on purpose (a panel's controls count,
// though the panel may be hidden at the moment).
inline QList<QWidget*> OwnControls(QWidget& window) {
  QList<QWidget*> controls;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->window() == &window && !w->isHidden()) controls.append(w);
  }
  return controls;
}

inline QString Describe(const QObject& object) {
  return QString("%1 (%2)").arg(object.objectName(),
                                object.metaObject()->className());
}

Q_DECLARE_METATYPE(Texts)
