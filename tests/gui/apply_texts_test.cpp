/*
 * Tests ApplyTexts, which takes entries of object name, property and text and sets captions and
 * tool tips on the matching widgets, menus and actions of a window. init builds a fresh main
 * window before each test, with named controls of several kinds, a menu with an action, and a
 * separate tool window holding a label of the same name. cleanup destroys the main window and all
 * its children. The tests check that each kind of control gets its text, that unknown names are
 * passed over, that empty texts clear a control, and that texts are shown literally.
 */
#include "apply_texts.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace mnx;

namespace {

// The widget is parented, so Qt deletes it with its parent. The object name is what ApplyTexts
// looks controls up by.
template <class W>
W* Named(QWidget* parent, const char* name) {
  auto* widget = new W(parent);
  widget->setObjectName(name);
  return widget;
}

}  // namespace

class ApplyTextsTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs init before each test slot, so no test sees another's texts.
  void init() {
    window_ = std::make_unique<QMainWindow>();
    auto* client = new QWidget(window_.get());
    window_->setCentralWidget(client);
    frame_ = Named<QGroupBox>(client, "frameHelp");
    label_ = Named<QLabel>(frame_, "Label8");
    button_ = Named<QPushButton>(client, "cmdAdd");
    check_ = Named<QCheckBox>(client, "chkLogX");
    box_ = Named<QLineEdit>(client, "txtStartX");
    menu_ = window_->menuBar()->addMenu("&Datei");
    menu_->setObjectName("mnuDatei");
    action_ = menu_->addAction("&Speichern");
    action_->setObjectName("mnuSaveSettings");
    // A window of its own inside this one, with a control of the same name.
    other_ = new QWidget(window_.get(), Qt::Tool);
    // Same name as label_ but inside a Qt::Tool window. The first test expects it to stay
    // "unchanged", so ApplyTexts must not reach into that window.
    otherLabel_ = Named<QLabel>(other_, "Label8");
    otherLabel_->setText("unchanged");
  }
  // Deleting the window deletes every child, so the raw pointers dangle until the next init.
  void cleanup() { window_.reset(); }

  void givesEachNamedControlItsText() {
    ApplyTexts(window_.get(),
               {
                   {"frameHelp", TextProperty::Caption, "Help"},
                   {"Label8", TextProperty::Caption, "Shift"},
                   {"cmdAdd", TextProperty::Caption, "&Add"},
                   {"cmdAdd", TextProperty::ToolTip, "Adds"},
                   {"chkLogX", TextProperty::Caption, "log"},
                   {"chkLogX", TextProperty::ToolTip, "Log x"},
                   {"txtStartX", TextProperty::ToolTip, "Start"},
                   {"mnuDatei", TextProperty::Caption, "&File"},
                   {"mnuSaveSettings", TextProperty::Caption, "&Save"},
               });
    QCOMPARE(frame_->title(), "Help");
    QCOMPARE(label_->text(), "Shift");
    QCOMPARE(button_->text(), "&Add");
    // Tool tips are compared with ToolTipFor of the text, as ApplyTexts does not store them raw.
    QCOMPARE(button_->toolTip(), ToolTipFor("Adds"));
    QCOMPARE(check_->text(), "log");
    QCOMPARE(check_->toolTip(), ToolTipFor("Log x"));
    QCOMPARE(box_->toolTip(), ToolTipFor("Start"));
    QCOMPARE(menu_->title(), "&File");
    // Renaming a menu must change both its title and the action that shows it in the menu bar.
    QCOMPARE(menu_->menuAction()->text(), "&File");
    QCOMPARE(action_->text(), "&Save");
    QCOMPARE(otherLabel_->text(), "unchanged");
  }

  void passesOverNamesTheWindowDoesNotHave() {
    // "Label6" does not exist in the window; the entry after it must still be applied.
    ApplyTexts(window_.get(), {{"Label6", TextProperty::Caption, "x"},
                               {"cmdAdd", TextProperty::Caption, "&Add"}});
    QCOMPARE(button_->text(), "&Add");
  }

  // An empty text clears the existing caption and tool tip instead of being skipped.
  void emptyTextsClearTheControl() {
    button_->setText("&Add");
    button_->setToolTip("tip");
    ApplyTexts(window_.get(), {{"cmdAdd", TextProperty::Caption, ""},
                               {"cmdAdd", TextProperty::ToolTip, ""}});
    QCOMPARE(button_->text(), "");
    QCOMPARE(button_->toolTip(), "");
  }

  void showsTextsAsTheyStand() {
    ApplyTexts(window_.get(),
               {{"Label8", TextProperty::Caption, "<b>a</b>\r\nb"},
                {"cmdAdd", TextProperty::ToolTip, "x < y & <i>z</i>\r\nw"}});
    // CRLF becomes LF, and the label is switched to plain text so that the markup shows as
    // written.
    QCOMPARE(label_->text(), "<b>a</b>\nb");
    QCOMPARE(label_->textFormat(), Qt::PlainText);
    // In the tool tip, <, & and tags are escaped, and the line break becomes <br> inside a
    // paragraph.
    QCOMPARE(button_->toolTip(),
             "<p>x &lt; y &amp; &lt;i&gt;z&lt;/i&gt;<br>w</p>");
  }

 private:
  // window_ owns every control below; the raw pointers do not own anything.
  std::unique_ptr<QMainWindow> window_;
  QGroupBox* frame_ = nullptr;
  QLabel* label_ = nullptr;
  QPushButton* button_ = nullptr;
  QCheckBox* check_ = nullptr;
  QLineEdit* box_ = nullptr;
  QMenu* menu_ = nullptr;
  QAction* action_ = nullptr;
  QWidget* other_ = nullptr;
  QLabel* otherLabel_ = nullptr;
};

QTEST_MAIN(ApplyTextsTest)
#include "apply_texts_test.moc"
