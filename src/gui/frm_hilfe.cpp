/*
 * Builds the fixed-size help window. Every size and place is given in twips and turned into pixels
 * through a Twips taken from this widget. The window holds six key pictures, two captions shared
 * with the help panel and two framed text boxes. Escape hides the window, while WA_DeleteOnClose
 * makes the title bar's close button destroy it.
 */
#include "frm_hilfe.h"

#include <QKeyEvent>
#include <QLabel>

#include "key_pictures.h"

namespace mnx {

namespace {

// These texts stay German in every language, as the window always had them.
const char* const kArrowKeyText =
    "Pfeiltasten bewegen entweder blinkende Achsen\r\n"
    "oder den Mauscursor (wenn man vorher ins Bild klickt) \r\n"
    "um kleinerere Schritte zu machen, lässt man während dem Klicken folgende "
    "Tasten gedrückt:\r\n"
    "Shift, Ctrl oder Ctrl + Shift\r\n"
    "(jeweils steigende Genauigkeit)";
const char* const kSpaceEnterText =
    "Leer oder Enter fügen den Punkt unter dem Mauszeiger hinzu, so kann man "
    "sich das Klicken sparen...";

// Draws a word-wrapped label with a plain box frame and the palette's Base background so it reads
// as a text box, anchors the text at the top left and places it in twips.
void AddTextBox(QWidget* window, const char* name, const char* text,
                const Rect& place, const Twips& twips) {
  auto* label = new QLabel(QString::fromUtf8(text), window);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setAutoFillBackground(true);
  label->setBackgroundRole(QPalette::Base);
  label->setMargin(2);
  PlaceWidget(label, place, twips);
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("frmHilfe");
  setWindowTitle("Hilfe");
  setAttribute(Qt::WA_DeleteOnClose);
  // The conversion is taken from this window once, so the fixed size and every place below share
  // one scale.
  const Twips t = Twips::ForWidget(*this);
  setFixedSize(t.ToPixels(6495), t.ToPixels(4935));

  // Each key gets its own index from the caller; the indices do not follow the order of the calls.
  AddKeyPicture(this, 0, Drawing::KeyUp, {1440, 480, 495, 495}, t);
  AddKeyPicture(this, 1, Drawing::KeyLeft, {960, 960, 495, 495}, t);
  AddKeyPicture(this, 4, Drawing::KeyDown, {1440, 960, 495, 495}, t);
  AddKeyPicture(this, 2, Drawing::KeyRight, {1920, 960, 495, 495}, t);
  AddKeyPicture(this, 3, Drawing::KeySpace, {3480, 960, 1425, 495}, t);
  AddKeyPicture(this, 5, Drawing::KeyEnter, {5040, 480, 645, 975}, t);
  AddKeyCaption(this, "Label2", kModifierKeysCaption, {840, 1560, 1575, 855},
                t);
  AddKeyCaption(this, "Label3", kAddKeysCaption, {3720, 1560, 1575, 855}, t);
  AddTextBox(this, "Label1", kArrowKeyText, {360, 2520, 2655, 2055}, t);
  AddTextBox(this, "Label4", kSpaceEnterText, {3480, 2520, 2655, 2055}, t);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  // Hidden, not closed: F1 brings it back with its texts as they were.
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  // Any key other than Escape gets the default handling.
  QWidget::keyPressEvent(event);
}

}  // namespace mnx
