/*
 * Drives a SettingsWindow built over a fresh Form1State and a FakePlatform that uses a comma as
 * decimal separator. The tests check the window's kind, place and size, the design-table places of
 * its controls, how the text boxes fall back and write into the shared state, the colour swatches,
 * and how Esc, a close request and F1 are handled. Qt Test runs init before each test slot and
 * cleanup after it, so every test gets a new state and window. Tests that need real input or
 * painting show the window first through ShowWindow.
 */
#include "settings_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "axes/palette.h"
#include "design_places.h"
#include "fake_platform.h"
#include "settings_design.h"
#include "twips.h"

using namespace mnx;

namespace {

// Reads the Window role of the widget's palette, which the tests take as the colour a swatch or
// sample shows.
QColor Fill(const QWidget* widget) {
  return widget->palette().color(QPalette::Window);
}

// Turns entry i of PalettenFarbe into a QColor so it can be compared with Fill.
QColor PaletteColour(int i) {
  const Rgb c = PalettenFarbe(i);
  return QColor(c.red, c.green, c.blue);
}

}  // namespace

class SettingsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Set before the window is built, so the window has the separator from construction on.
    platform_.decimalSeparator = ',';
    state_ = std::make_unique<Form1State>();
    window_ = std::make_unique<SettingsWindow>(*state_, platform_);
  }
  // The window is reset before the state it was built over, so it never outlives that state.
  void cleanup() {
    window_.reset();
    state_.reset();
  }

  void startsHiddenAsAToolWindowWithoutCloseBox() {
    QVERIFY(window_->isHidden());
    QCOMPARE(window_->objectName(), QString("frmSettings"));
    QCOMPARE(window_->windowTitle(), QString("Einstellungen"));
    const Qt::WindowFlags flags = window_->windowFlags();
    // Masking with WindowType_Mask keeps only the window type, so added hint flags cannot spoil
    // the Tool comparison.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    // The design values are converted for this window's screen, so the check holds at any scale.
    const Twips t = Twips::ForWidget(*window_);
    QCOMPARE(window_->pos(), QPoint(t.ToPixels(4605), t.ToPixels(1890)));
    QCOMPARE(window_->size(), QSize(t.ToPixels(8340), t.ToPixels(8265)));
  }

  void controlsSitAtTheirDesignPlaces_data() {
    // The window's own texts; the fixed places come from the design table the
    // window is built from, so this checks that nothing moves them.
    const QMap<QString, QString> texts = {
        {"Frame1", "Sonstige Einstellungen"},
        {"Label(2)", "Achsendicke"},
        {"txtAchsendicke", "2"},
        {"Label(3)", "Achsenfarbe"},
        {"txtAchsenfarbe", "12"},
        {"Label(0)", "Mauspointer Bild"},
        {"txtMausCursorBild", "2"},
        {"Label(4)", "Mauscursor Achsen:"},
        {"txtMausCursorAchsen", "5"},
        {"cmdStandard", "&Standard"},
        {"Frame2",
         "Achsengrößen angleichen (falls nur eine Achse gegeben ist) im "
         "Programm: F3"},
        {"Label(5)", "Maßstab yAchse = Maßstab xAchse"},
        {"Label(1)", "Maßstab xAchse = Maßstab yAchse"},
        {"chkBildStretch", "Bild strecken?"},
        {"cmdAchsenHerstelen", "Achsen standard"}};
    // The columns come first; each later row fills them, one control per row.
    AddDesignPlaceColumns();
    DesignTableRows(kSettingsDesignPlaces, texts);
    // The rows of samples, swatches and pointer pictures.
    DesignPlaceRow("lblDummyAchsen(4)", {4800, 360, 252, 372});
    DesignPlaceRow("lblAchsenDicke(0)", {3960, 432, 14, 216});
    DesignPlaceRow("lblAchsenDicke(4)", {4896, 432, 70, 216});
    DesignPlaceRow("lblDummyFarben(0)", {3840, 720, 252, 372});
    DesignPlaceRow("lblDummyFarben(15)", {7440, 720, 252, 372});
    DesignPlaceRow("picCursors(0)", {3840, 1080, 375, 495});
    DesignPlaceRow("picCursors(9)", {4680, 1080, 495, 495});
    DesignPlaceRow("picCursorsAchsen(1)", {4200, 1680, 495, 495});
  }

  // Runs once per row of the data function, checking that row's control against its place and
  // text.
  void controlsSitAtTheirDesignPlaces() { VerifyDesignPlace(*window_); }

  // "0" typed over the selected text is refused; the box and the state both take "3", the four bar
  // dimensions follow the new thickness, and the spy shows the change was signalled.
  void badThicknessFallsBackAndThickensTheBars() {
    ShowWindow();
    auto* box = Box("txtAchsendicke");
    QSignalSpy changed(window_.get(), &SettingsWindow::stateChanged);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "0");
    QCOMPARE(box->text(), QString("3"));
    QCOMPARE(state_->settings.achsendicke, std::string("3"));
    const Bars& bars = state_->bars;
    QCOMPARE(bars.xAchse.height, 42.0f);
    QCOMPARE(bars.yAchse.width, 42.0f);
    QCOMPARE(bars.xTick.width, 42.0f);
    QCOMPARE(bars.yTick.height, 42.0f);
    QVERIFY(!changed.isEmpty());

    // Typing valid text in front of the digit leaves the caret after it.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClicks(box, "1");
    QCOMPARE(box->text(), QString("13"));
    QCOMPARE(box->cursorPosition(), 1);
  }

  // The window is never shown: clearing the box alone triggers the fallback, and all four entries
  // of the bars' colour take it.
  void emptyColourFallsBackToMagenta() {
    auto* box = Box("txtAchsenfarbe");
    box->clear();
    QCOMPARE(box->text(), QString("5"));
    QCOMPARE(state_->bars.colour, (std::array<int, 4>{5, 5, 5, 5}));
  }

  void colourSwatchSetsTheColourAndRepaintsTheSamples() {
    ShowWindow();
    // Swatch 3 is clicked directly; the box, the swatch and sample 0 all follow that index.
    auto* swatch = window_->findChild<QWidget*>("lblDummyFarben(3)");
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(Box("txtAchsenfarbe")->text(), QString("3"));
    QCOMPARE(Fill(swatch), PaletteColour(3));
    QCOMPARE(Fill(window_->findChild<QWidget*>("lblAchsenDicke(0)")),
             PaletteColour(3));
    // Thickness 2 is highlighted in the alternate colour (3 + 5) mod 15.
    QCOMPARE(Fill(window_->findChild<QWidget*>("lblAchsenDicke(1)")),
             PaletteColour(8));
  }

  void escapeInAnyControlHidesTheWindow() {
    ShowWindow();
    // The key goes to a button, not the window, so Esc is handled whichever child has it.
    QTest::keyClick(window_->findChild<QWidget*>("cmdStandard"),
                    Qt::Key_Escape);
    QVERIFY(window_->isHidden());
  }

  void closeRequestHidesAndKeepsTheValues() {
    ShowWindow();
    auto* box = Box("txtAchsendicke");
    box->setText("7");
    // close() returns false because the close is refused; the window only hides.
    QVERIFY(!window_->close());
    QVERIFY(window_->isHidden());
    // setText alone, without key presses, still reaches the state, and hiding keeps it.
    QCOMPARE(box->text(), QString("7"));
    QCOMPARE(state_->settings.achsendicke, std::string("7"));
  }

  void f1InEachTextBoxRequestsTheToggle() {
    ShowWindow();
    QSignalSpy toggle(window_.get(), &SettingsWindow::toggleRequested);
    for (const char* name : {"txtAchsendicke", "txtAchsenfarbe",
                             "txtMausCursorBild", "txtMausCursorAchsen"}) {
      QTest::keyClick(Box(name), Qt::Key_F1);
    }
    // One signal per text box, four in all; F1 on the button adds none.
    QCOMPARE(toggle.count(), 4);
    QTest::keyClick(window_->findChild<QWidget*>("cmdStandard"), Qt::Key_F1);
    QCOMPARE(toggle.count(), 4);
  }

 private:
  // Waits until the window is exposed, so key, mouse and repaint events reach a mapped window; a
  // failing QVERIFY here leaves only this helper.
  void ShowWindow() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  QLineEdit* Box(const char* name) {
    return window_->findChild<QLineEdit*>(name);
  }

  // Members are destroyed in reverse order: window, then state, then platform.
  FakePlatform platform_;
  std::unique_ptr<Form1State> state_;
  std::unique_ptr<SettingsWindow> window_;
};

// Creates the application and runs every private slot; the .moc include holds the meta-object code
// for this file's Q_OBJECT class.
QTEST_MAIN(SettingsWindowTest)
#include "settings_window_test.moc"
