#include "settings_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "axes/palette.h"
#include "design_places.h"
#include "twips.h"

using namespace mnx;

namespace {

// Only the decimal separator is read by this window.
class TestPlatform : public Platform {
 public:
  void SetClipboardText(const std::string&) override {}
  bool ClipboardHasBitmap() override { return false; }
  void PasteClipboardBitmap() override {}
  PixelPoint CursorPos() override { return {}; }
  void SetCursorPos(PixelPoint) override {}
  void ShowMessage(const std::string&, const std::string&,
                   MessageIcon) override {}
  void ProcessEvents() override {}
  std::optional<PixelSize> LoadPicture(const std::string&) override {
    return std::nullopt;
  }
  char DecimalSeparator() override { return ','; }
  bool OpenDocument(const std::string&) override { return false; }
};

QColor Fill(const QWidget* widget) {
  return widget->palette().color(QPalette::Window);
}

QColor PaletteColour(int i) {
  const Rgb c = PalettenFarbe(i);
  return QColor(c.red, c.green, c.blue);
}

}  // namespace

class SettingsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    state_ = std::make_unique<Form1State>();
    window_ = std::make_unique<SettingsWindow>(*state_, platform_);
  }
  void cleanup() {
    window_.reset();
    state_.reset();
  }

  void startsHiddenAsAToolWindowWithoutCloseBox() {
    QVERIFY(window_->isHidden());
    QCOMPARE(window_->objectName(), QString("frmSettings"));
    QCOMPARE(window_->windowTitle(), QString("Einstellungen"));
    const Qt::WindowFlags flags = window_->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    const Twips t = Twips::ForWidget(*window_);
    QCOMPARE(window_->pos(), QPoint(t.ToPixels(4605), t.ToPixels(1890)));
    QCOMPARE(window_->size(), QSize(t.ToPixels(8340), t.ToPixels(8265)));
  }

  void controlsSitAtTheirDesignPlaces_data() {
    AddDesignPlaceColumns();
    DesignPlaceRow("Frame1", {240, 360, 7932, 2655}, "Sonstige Einstellungen");
    DesignPlaceRow("Label(2)", {252, 420, 1692, 252}, "Achsendicke");
    DesignPlaceRow("txtAchsendicke", {2040, 360, 1695, 285}, "2");
    DesignPlaceRow("lblDummyAchsen(4)", {4800, 360, 252, 372});
    DesignPlaceRow("lblAchsenDicke(0)", {3960, 432, 14, 216});
    DesignPlaceRow("lblAchsenDicke(4)", {4896, 432, 70, 216});
    DesignPlaceRow("Label(3)", {240, 768, 1692, 252}, "Achsenfarbe");
    DesignPlaceRow("txtAchsenfarbe", {2040, 720, 1695, 285}, "12");
    DesignPlaceRow("lblDummyFarben(0)", {3840, 720, 252, 372});
    DesignPlaceRow("lblDummyFarben(15)", {7440, 720, 252, 372});
    DesignPlaceRow("Label(0)", {240, 1116, 1812, 252}, "Mauspointer Bild");
    DesignPlaceRow("txtMausCursorBild", {2040, 1080, 1695, 285}, "2");
    DesignPlaceRow("picCursors(0)", {3840, 1080, 375, 495});
    DesignPlaceRow("picCursors(9)", {4680, 1080, 495, 495});
    DesignPlaceRow("Label(4)", {240, 1920, 1815, 255}, "Mauscursor Achsen:");
    DesignPlaceRow("txtMausCursorAchsen", {2040, 1800, 1695, 285}, "5");
    DesignPlaceRow("picCursorsAchsen(1)", {4200, 1680, 495, 495});
    DesignPlaceRow("cmdStandard", {2040, 2280, 3135, 255}, "&Standard");
    DesignPlaceRow(
        "Frame2", {240, 3120, 7932, 4935},
        "Achsengrößen angleichen (falls nur eine Achse gegeben ist) im "
        "Programm: F3");
    DesignPlaceRow("Label(6)", {1080, 360, 5532, 732});
    DesignPlaceRow("Label(5)", {4200, 1080, 2892, 372},
                   "Maßstab yAchse = Maßstab xAchse");
    DesignPlaceRow("Label(1)", {1080, 1200, 2895, 375},
                   "Maßstab xAchse = Maßstab yAchse");
    DesignPlaceRow("ImgXgleichY", {1080, 1560, 2340, 2340});
    DesignPlaceRow("ImgYgleichX", {4440, 1560, 2325, 2340});
    DesignPlaceRow("chkBildStretch", {240, 4080, 2055, 375}, "Bild strecken?");
    DesignPlaceRow("cmdAchsenHerstelen", {240, 4560, 3135, 252},
                   "Achsen standard");
  }

  void controlsSitAtTheirDesignPlaces() { VerifyDesignPlace(*window_); }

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

  void emptyColourFallsBackToMagenta() {
    auto* box = Box("txtAchsenfarbe");
    box->clear();
    QCOMPARE(box->text(), QString("5"));
    QCOMPARE(state_->bars.colour, (std::array<int, 4>{5, 5, 5, 5}));
  }

  void colourSwatchSetsTheColourAndRepaintsTheSamples() {
    ShowWindow();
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
    QTest::keyClick(window_->findChild<QWidget*>("cmdStandard"),
                    Qt::Key_Escape);
    QVERIFY(window_->isHidden());
  }

  void closeRequestHidesAndKeepsTheValues() {
    ShowWindow();
    auto* box = Box("txtAchsendicke");
    box->setText("7");
    QVERIFY(!window_->close());
    QVERIFY(window_->isHidden());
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
    QCOMPARE(toggle.count(), 4);
    QTest::keyClick(window_->findChild<QWidget*>("cmdStandard"), Qt::Key_F1);
    QCOMPARE(toggle.count(), 4);
  }

 private:
  void ShowWindow() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  QLineEdit* Box(const char* name) {
    return window_->findChild<QLineEdit*>(name);
  }

  TestPlatform platform_;
  std::unique_ptr<Form1State> state_;
  std::unique_ptr<SettingsWindow> window_;
};

QTEST_MAIN(SettingsWindowTest)
#include "settings_window_test.moc"
