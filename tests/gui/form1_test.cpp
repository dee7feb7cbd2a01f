#include "form1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "design_places.h"
#include "fake_platform.h"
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
    AddDesignPlaceColumns();
    DesignPlaceRow("Label1", {120, 516, 492, 252}, "Start X");
    DesignPlaceRow("Label2", {120, 876, 492, 252}, "Start Y");
    DesignPlaceRow("txtStartX", {720, 480, 852, 288}, "0");
    DesignPlaceRow("txtStartY", {720, 840, 852, 288}, "0");
    DesignPlaceRow("Label3", {1692, 516, 732, 252}, "Ende X");
    DesignPlaceRow("Label4", {1692, 876, 852, 252}, "Ende Y");
    DesignPlaceRow("txtEndeX", {2400, 480, 852, 288}, "100");
    DesignPlaceRow("txtEndeY", {2400, 840, 852, 288}, "80");
    DesignPlaceRow("chkLogX", {3360, 528, 612, 252}, "log");
    DesignPlaceRow("chkLogY", {3360, 852, 612, 252}, "log");
    DesignPlaceRow("txtFormatX", {4020, 516, 1212, 288}, "0.00");
    DesignPlaceRow("txtFormatY", {4020, 828, 1212, 288}, "0.00");
    DesignPlaceRow("Label5", {5280, 480, 1095, 735},
                   "Format\nzB: 0.00 oder 0.00e+0");
    DesignPlaceRow("chkAchsenVerstecken", {2400, 1248, 2052, 372},
                   "Achsen verstecken");
    DesignPlaceRow("PicAchsen", {4200, 1200, 375, 330});
    DesignPlaceRow("picHelp", {4680, 1200, 375, 330});
    DesignPlaceRow("picSEM", {5160, 1200, 375, 330});
    DesignPlaceRow("frameSem", {6480, 480, 1575, 1455});
    DesignPlaceRow("txtCoords", {120, 2280, 150, 288});
    DesignPlaceRow("cmdAdd", {120, 240, 612, 252}, "&Add");
    DesignPlaceRow("cmdCls", {840, 252, 372, 252}, "cl&s");
    DesignPlaceRow("cmdCopy", {1320, 240, 492, 252}, "&copy");
  }

  void controlsSitAtTheirDesignPlaces() { VerifyDesignPlace(*window_); }

  void initialStatesAndMenus() {
    QCOMPARE(window_->windowTitle(), QString("Mensurix"));
    QVERIFY(window_->findChild<QWidget*>("frameSem")->isHidden());
    QVERIFY(window_->findChild<QWidget*>("lblCoords")->isHidden());
    QVERIFY(window_->findChild<QWidget*>("frmAchsen")->isHidden());
    QVERIFY(window_->findChild<QWidget*>("frameHelp")->isHidden());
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
    for (const auto& [name, keys] : shortcuts) {
      auto* action = window_->findChild<QAction*>(name);
      QVERIFY2(action != nullptr, qPrintable(name));
      QCOMPARE(action->shortcut(), keys);
    }
    QVERIFY(!window_->findChild<QAction*>("mnuFileAssoc")->isVisible());
  }

  void barsTakeTheirStartupPlaces() {
    const Twips t = Twips::ForWidget(*window_);
    const auto place = [&](const char* name) {
      return window_->findChild<QWidget*>(name)->geometry();
    };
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
    QVERIFY(coords->text().contains('\t'));
    QCOMPARE(coords->text().toStdString(), window_->state().lblCoords);
  }

  void decimalCommaBecomesAPointAtTheNextMove() {
    auto* picture = window_->findChild<QWidget*>("imgBild");
    auto* endeX = window_->findChild<QLineEdit*>("txtEndeX");
    endeX->setFocus();
    endeX->selectAll();
    QTest::keyClicks(endeX, "2,5");
    QCOMPARE(endeX->text(), QString("2,5"));
    const int caret = endeX->cursorPosition();
    QTest::mouseMove(picture, QPoint(30, 30));
    QCOMPARE(endeX->text(), QString("2.5"));
    QCOMPARE(endeX->cursorPosition(), caret);
    QCOMPARE(window_->state().calibration.endeX, std::string("2.5"));
  }

 private:
  FakePlatform platform_;
  std::unique_ptr<Form1> window_;
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
