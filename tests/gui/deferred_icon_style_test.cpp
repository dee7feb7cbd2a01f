/*
 * Checks a style wrapper that hands out the toolbar extension arrows. For both arrows, its icons
 * must match those of its base style size for size and pixel for pixel. With the wrapper installed
 * as the application style, a menu bar too narrow for its four menus must show the toolkit's
 * overflow button with a drawable icon.
 */
#include "deferred_icon_style.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

using namespace mnx;

// The overflow arrow read late is the arrow the toolkit's style draws.
class DeferredIconStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsTheSameArrowAsTheToolkit() {
    DeferredIconStyle style;
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton,
          QStyle::SP_ToolBarVerticalExtensionButton}) {
      const QIcon deferred = style.standardIcon(which, nullptr, nullptr);
      const QIcon own = style.baseStyle()->standardIcon(which);
      QVERIFY(!deferred.isNull());
      QCOMPARE(deferred.availableSizes(), own.availableSizes());
      for (const int side : {16, 24, 32}) {
        // Converting to images compares the painted pixels themselves, once at each of the three
        // sides.
        QCOMPARE(deferred.pixmap(side).toImage(), own.pixmap(side).toImage());
      }
    }
  }

  void menuBarOfANarrowWindowShowsItsArrow() {
    QApplication::setStyle(new DeferredIconStyle);
    QMenuBar bar;
    for (const char* title : {"Datei", "Achsen", "Einstellungen", "Sprache"}) {
      bar.addMenu(title);
    }
    // Sixty pixels leaves too little room for the four titles, so the bar has to fall back on its
    // extension button.
    bar.resize(60, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    auto* arrow = bar.findChild<QToolButton*>("qt_menubar_ext_button");
    QVERIFY(arrow != nullptr);
    QVERIFY(arrow->isVisible());
    QVERIFY(!arrow->icon().pixmap(16).isNull());
  }
};

QTEST_MAIN(DeferredIconStyleTest)
#include "deferred_icon_style_test.moc"
