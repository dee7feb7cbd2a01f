/*
 * Checks LeanStyle, which draws through a base style taken from the toolkit. Group boxes drawn
 * with it must load no picture format plugin and must match, pixel for pixel, the same boxes drawn
 * by a fresh instance of that base style. Its toolbar extension arrows must equal the base style's
 * icons, and a too-narrow menu bar must show its extension button with a usable icon. The plugin
 * check must run before the toolkit style is first used.
 */
#include "lean_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "format_plugins.h"

using namespace mnx;

namespace {

// The group boxes the program shows: titled and bare, with and without a
// check box.
struct BoxCase {
  const char* title;
  bool checkable;
};
// Four boxes: titled or untitled, each with and without a check box.
constexpr BoxCase kBoxes[] = {
    {"Achsen Modus", false}, {"", false}, {"Tilt", true}, {"", true}};

// A fixed 160×90 size and a transparent fill make images from two styles comparable pixel for
// pixel.
QImage Painted(const BoxCase& box, QStyle* style) {
  QGroupBox widget(box.title);
  widget.setStyle(style);
  widget.setCheckable(box.checkable);
  widget.resize(160, 90);
  QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  widget.render(&image);
  return image;
}

}  // namespace

// Drawn as the toolkit draws, without what made the toolkit load every
// picture format plugin.
class LeanStyleTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs first: the toolkit's own style, used below, loads the plugins.
  void groupBoxFramesLoadNoFormatPlugin() {
    LeanStyle style;
    for (const BoxCase& box : kBoxes) Painted(box, &style);
    QVERIFY(!AnyFormatPluginLoaded());
  }

  void groupBoxFramesLookAsTheToolkitsOwn() {
    LeanStyle style;
    // Creates a separate instance of the base style by name, so the reference image is not drawn
    // through LeanStyle.
    const std::unique_ptr<QStyle> own(
        QStyleFactory::create(style.baseStyle()->name()));
    for (const BoxCase& box : kBoxes) {
      QCOMPARE(Painted(box, &style), Painted(box, own.get()));
    }
  }

  void drawsTheSameArrowAsTheToolkit() {
    LeanStyle style;
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton,
          QStyle::SP_ToolBarVerticalExtensionButton}) {
      // Asked with no option and no widget, the icon must still come out non-null and match the
      // base style's.
      const QIcon deferred = style.standardIcon(which, nullptr, nullptr);
      const QIcon own = style.baseStyle()->standardIcon(which);
      QVERIFY(!deferred.isNull());
      QCOMPARE(deferred.availableSizes(), own.availableSizes());
      for (const int side : {16, 24, 32}) {
        // Pixmaps are compared at 16, 24 and 32 pixels, not just the listed sizes.
        QCOMPARE(deferred.pixmap(side).toImage(), own.pixmap(side).toImage());
      }
    }
  }

  void menuBarOfANarrowWindowShowsItsArrow() {
    // QApplication takes ownership of the style given to setStyle.
    QApplication::setStyle(new LeanStyle);
    QMenuBar bar;
    for (const char* title : {"Datei", "Achsen", "Einstellungen", "Sprache"}) {
      bar.addMenu(title);
    }
    // Sixty pixels cannot hold four titles, so the bar must show its extension button.
    bar.resize(60, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // The toolkit names the menu bar's overflow button "qt_menubar_ext_button".
    auto* arrow = bar.findChild<QToolButton*>("qt_menubar_ext_button");
    QVERIFY(arrow != nullptr);
    QVERIFY(arrow->isVisible());
    QVERIFY(!arrow->icon().pixmap(16).isNull());
  }
};

QTEST_MAIN(LeanStyleTest)
#include "lean_style_test.moc"
