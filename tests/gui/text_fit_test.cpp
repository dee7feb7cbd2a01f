// Every caption of every window shows whole: its text, in the control's own
// font, needs no more room than the control gives it. Run at the screen
// scales users have (QT_SCALE_FACTOR 1, 1.5 and 2, see tests/CMakeLists.txt)
// with the built-in texts and both columns of the language file.
#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTextBlock>

#include "fitted_caption.h"
#include "program_windows.h"

namespace {

QString SizeText(const QSizeF& size) {
  return QString("%1 x %2").arg(size.width()).arg(size.height());
}

// An empty text when the text fits in room, else why not.
QString Overflow(const QSizeF& needed, const QSizeF& room) {
  // A hundredth of a pixel is rounding, not a cut-off character.
  constexpr qreal kSlack = 0.01;
  if (needed.width() <= room.width() + kSlack &&
      needed.height() <= room.height() + kSlack) {
    return {};
  }
  return "needs " + SizeText(needed) + ", has " + SizeText(room);
}

// The room QLabel draws its text in: inside margin and, for a framed
// label, the indent it keeps from the frame.
QRectF LabelRoom(const QLabel& label, const QFont& font) {
  const int margin = label.margin();
  QRectF room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
  int indent = label.indent();
  if (indent < 0 && label.frameWidth() > 0) {
    indent = QFontMetrics(font).horizontalAdvance(u'x') / 2 - margin;
  }
  if (indent > 0) room.adjust(indent, indent, -indent, -indent);
  return room;
}

QString LabelOverflow(const QLabel& label) {
  if (label.text().isEmpty()) return {};
  const auto* fitted = qobject_cast<const mnx::FittedCaption*>(&label);
  const QFont font = fitted != nullptr ? fitted->FittedFont() : label.font();
  const QRectF room = LabelRoom(label, font);
  int flags = int(label.alignment());
  if (label.wordWrap()) flags |= Qt::TextWordWrap;
  if (label.buddy() != nullptr) flags |= Qt::TextShowMnemonic;
  const QRectF needed =
      QFontMetricsF(font).boundingRect(room, flags, label.text());
  return Overflow(needed.size(), room.size());
}

QString ButtonOverflow(const QAbstractButton& button) {
  if (button.text().isEmpty()) return {};
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
    contents = QStyle::SE_CheckBoxContents;
  } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
    contents = QStyle::SE_RadioButtonContents;
  }
  const QRect room = button.style()->subElementRect(contents, &option, &button);
  const QSizeF needed =
      QFontMetricsF(button.font()).size(Qt::TextShowMnemonic, button.text());
  return Overflow(needed, room.size());
}

// A frame's title lies inside the frame and under none of its controls.
QString FrameOverflow(const QGroupBox& frame) {
  if (frame.title().isEmpty()) return {};
  QStyleOptionGroupBox option;
  option.initFrom(&frame);
  option.text = frame.title();
  option.textAlignment = frame.alignment();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect title = frame.style()->subControlRect(
      QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
  if (!frame.rect().contains(title)) {
    return "title " + SizeText(title.size()) + " wider than the frame";
  }
  for (const QWidget* control :
       frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->isHidden() && control->geometry().intersects(title)) {
      return "title runs under " + Describe(*control);
    }
  }
  return {};
}

// Every menu title shows in the bar itself, none behind its overflow arrow.
QString MenuBarOverflow(const QMenuBar& bar) {
  for (QAction* title : bar.actions()) {
    const QRect place = bar.actionGeometry(title);
    if (title->isVisible() &&
        (place.isEmpty() || !bar.rect().contains(place))) {
      return "\"" + title->text() + "\" does not fit the menu bar";
    }
  }
  return {};
}

QString Overflow(QWidget& control) {
  control.ensurePolished();
  if (auto* label = qobject_cast<QLabel*>(&control)) {
    return LabelOverflow(*label);
  }
  if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    return ButtonOverflow(*button);
  }
  if (auto* frame = qobject_cast<QGroupBox*>(&control)) {
    return FrameOverflow(*frame);
  }
  if (auto* bar = qobject_cast<QMenuBar*>(&control)) {
    return MenuBarOverflow(*bar);
  }
  return {};
}

QString CaptionOf(const QWidget& control) {
  if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    return button->text();
  }
  if (auto* frame = qobject_cast<const QGroupBox*>(&control)) {
    return frame->title();
  }
  return {};
}

QStringList Overflows(QWidget& window) {
  QStringList overflows;
  for (QWidget* control : OwnControls(window)) {
    const QString why = Overflow(*control);
    if (!why.isEmpty()) {
      overflows << window.objectName() + ", " + Describe(*control) + " \"" +
                       CaptionOf(*control) + "\": " + why;
    }
  }
  return overflows;
}

}  // namespace

class TextFitTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCaptionFitsItsControl_data() { AddTextsRows(); }
  void everyCaptionFitsItsControl() {
    QFETCH(Texts, texts);
    RunningProgram program(texts);
    QStringList overflows;
    int walked = 0;
    for (QWidget* window : RunningProgram::Windows()) {
      overflows << Overflows(*window);
      walked += int(OwnControls(*window).size());
    }
    program.WithTheCloseQuestion(
        [&](QWidget& question) { overflows << Overflows(question); });
    QVERIFY(walked > 100);
    QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join("\n")));
  }

  // What the walk measures against: a caption too long for its place is
  // found, for each kind of control.
  void aCaptionTooLongIsFound_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("label") << "Label3";
    QTest::newRow("check box") << "chkLogX";
    QTest::newRow("button") << "cmdCopy";
    QTest::newRow("frame") << "frmAchsen";
  }
  void aCaptionTooLongIsFound() {
    QFETCH(QString, control);
    RunningProgram program(Texts::English);
    QWidget* widget = program.main().findChild<QWidget*>(control);
    QVERIFY(Overflow(*widget).isEmpty());
    const QString longText = "A caption far too long for this place";
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(longText);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->setText(longText);
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
      frame->setTitle(longText);
    }
    QVERIFY(!Overflow(*widget).isEmpty());
  }

  // A line wider than the box stays one line, and the scroll bar reaches
  // its last character.
  void thePointListShowsEveryCharacterOfEveryLine() {
    RunningProgram program(Texts::English);
    auto* list = program.main().findChild<QPlainTextEdit*>("txtErg");
    const QString line = "-1.2345678E-03\t-1.2345678E-03";
    list->setPlainText(line + "\n" + line + "\n");
    QCOMPARE(list->document()->lineCount(), 3);
    QScrollBar* across = list->horizontalScrollBar();
    QVERIFY(across->isVisible());
    const qreal lineWidth =
        list->document()
            ->documentLayout()
            ->blockBoundingRect(list->document()->firstBlock())
            .width();
    QVERIFY(lineWidth > list->viewport()->width());
    // The toolkit keeps the scroll range in whole pixels.
    QVERIFY(across->maximum() + list->viewport()->width() >= int(lineWidth));
  }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
