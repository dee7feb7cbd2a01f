/*
 * Drives the real main window, Form1, on a FakePlatform. It checks control places, initial states
 * and menu shortcuts, the startup places of the bars, the coordinate text on mouse move and the
 * rewrite of a decimal comma. init builds and starts a fresh window before every slot and waits
 * until it is exposed, so geometry and mouse events act on a shown window; cleanup destroys it. Qt
 * runs controlsSitAtTheirDesignPlaces once for each row the matching _data slot adds.
 */
#include "form1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "design_places.h"
#include "fake_platform.h"
#include "form1_design.h"
#include "twips.h"

using namespace mnx;

class Form1Test : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<Form1>(platform_);
    window_->Start(QString());
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void controlsSitAtTheirDesignPlaces_data() {
    // The program's own texts; the places come from the design table the
    // window is built from, so this checks that nothing moves them.
    const QMap<QString, QString> texts = {
        {"Label1", "Start X"},
        {"Label2", "Start Y"},
        {"txtStartX", "0"},
        {"txtStartY", "0"},
        {"Label3", "Ende X"},
        {"Label4", "Ende Y"},
        {"txtEndeX", "100"},
        {"txtEndeY", "80"},
        {"chkLogX", "log"},
        {"chkLogY", "log"},
        {"txtFormatX", "0.00"},
        {"txtFormatY", "0.00"},
        {"Label5", "Format\nzB: 0.00 oder 0.00e+0"},
        {"chkAchsenVerstecken", "Achsen verstecken"},
        {"Label10", "Kipp-Winkel Kompensation: AN"},
        {"Label12", "Winkel"},
        {"Label11", "Faktor:"},
        {"cmdAdd", "&Add"},
        {"cmdCls", "cl&s"},
        {"cmdCopy", "&copy"}};
    // Columns first; then one row per entry of kForm1DesignPlaces, each paired with its expected
    // text from texts.
    AddDesignPlaceColumns();
    DesignTableRows(kForm1DesignPlaces, texts);
  }

  void controlsSitAtTheirDesignPlaces() { VerifyDesignPlace(*window_); }

  void initialStatesAndMenus() {
    QCOMPARE(window_->windowTitle(), QString("Mensurix"));
    QVERIFY(window_->findChild<QWidget*>("frameSem")->isHidden());
    QVERIFY(window_->findChild<QWidget*>("lblCoords")->isHidden());
    // The panels are made when first shown.
    for (const char* panel : {"frmAchsen", "frameHelp", "frmSettings"}) {
      auto* widget = window_->findChild<QWidget*>(panel);
      // Passes whether the panel was never created or exists but is hidden.
      QVERIFY2(widget == nullptr || widget->isHidden(), panel);
    }
    QVERIFY(!window_->findChild<QCheckBox*>("chkLogX")->isChecked());
    QVERIFY(
        window_->findChild<QPlainTextEdit*>("txtErg")->toPlainText().isEmpty());
    const QList<QPair<QString, QKeySequence>> shortcuts = {
        {"mnuSaveSettings", QKeySequence("Ctrl+S")},
        {"mnuLoadSettings", QKeySequence("Ctrl+O")},
        {"mnuSwapAchse", QKeySequence(Qt::Key_F2)},
        {"mnuCropAxes", QKeySequence(Qt::Key_F3)},
        {"mnuEinstellungen", QKeySequence(Qt::Key_F4)},
        {"mnuFileAssoc", QKeySequence(Qt::Key_F5)},
        {"mnuHelp", QKeySequence(Qt::Key_F1)}};
    // Each action is found by object name, so a renamed or missing one fails with its name in the
    // message.
    for (const auto& [name, keys] : shortcuts) {
      auto* action = window_->findChild<QAction*>(name);
      QVERIFY2(action != nullptr, qPrintable(name));
      QCOMPARE(action->shortcut(), keys);
    }
    // The association entry is reached by its shortcut only, once its
    // window exists; every other entry shows.
    QVERIFY(!window_->findChild<QAction*>("mnuFileAssoc")->isVisible());
    for (const char* shown : {"mnuHelp", "mnuAbout"}) {
      QVERIFY2(window_->findChild<QAction*>(shown)->isVisible(), shown);
    }
    for (const char* shown : {"mnuDatei", "mnuLanguages", "mnuInfo"}) {
      // A menu is checked through its menuAction, whose visibility decides whether the menu bar
      // shows it.
      QVERIFY2(window_->findChild<QMenu*>(shown)->menuAction()->isVisible(),
               shown);
    }
  }

  void barsTakeTheirStartupPlaces() {
    // The expected rectangles are left, top, width and height in twips, converted for this window
    // by the same Twips the design places use.
    const Twips t = Twips::ForWidget(*window_);
    const auto place = [&](const char* name) {
      return window_->findChild<QWidget*>(name)->geometry();
    };
    // Each bar is 28 twips thick; the axes run along their direction and each tick crosses it.
    QCOMPARE(place("lblXAchse"), t.ToPixels({734, 8160, 2160, 28}));
    QCOMPARE(place("lblYAchse"), t.ToPixels({720, 6614, 28, 1560}));
    QCOMPARE(place("lblXTick"), t.ToPixels({2880, 8055, 28, 210}));
    QCOMPARE(place("lblYTick"), t.ToPixels({630, 6600, 180, 28}));
  }

  void mouseMoveFillsTheCoordinateText() {
    auto* picture = window_->findChild<QWidget*>("imgBild");
    auto* coords = window_->findChild<QLabel*>("lblCoords");
    QVERIFY(coords->text().isEmpty());
    QTest::mouseMove(picture, QPoint(20, 20));
    // A tab separates the X and Y values, and the label shows exactly the string kept in the
    // window state.
    QVERIFY(coords->text().contains('\t'));
    QCOMPARE(coords->text().toStdString(), window_->state().lblCoords);
  }

  void decimalCommaBecomesAPointAtTheNextMove() {
    auto* picture = window_->findChild<QWidget*>("imgBild");
    auto* endeX = window_->findChild<QLineEdit*>("txtEndeX");
    endeX->setFocus();
    endeX->selectAll();
    // The box has focus and all its text is selected, so typing replaces it with exactly 2,5.
    QTest::keyClicks(endeX, "2,5");
    QCOMPARE(endeX->text(), QString("2,5"));
    const int caret = endeX->cursorPosition();
    // The comma becomes a point only on the next mouse move over the picture, not while typing,
    // and the caret stays where typing left it.
    QTest::mouseMove(picture, QPoint(30, 30));
    QCOMPARE(endeX->text(), QString("2.5"));
    QCOMPARE(endeX->cursorPosition(), caret);
    // The calibration in the state holds the point form as well.
    QCOMPARE(window_->state().calibration.endeX, std::string("2.5"));
  }

 private:
  // Declared before window_, so it is built first and destroyed after the window.
  FakePlatform platform_;
  std::unique_ptr<Form1> window_;
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
