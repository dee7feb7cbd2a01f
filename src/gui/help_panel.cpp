#include "help_panel.h"

#include <QPushButton>

#include "drawings.h"
#include "fitted_caption.h"

namespace mnx {

namespace {

void AddKey(QWidget* panel, int index, Drawing key, const Rect& place,
            const Twips& twips) {
  auto* picture = new DrawingWidget(key, panel);
  picture->setObjectName(QString("Picture1(%1)").arg(index));
  PlaceWidget(picture, place, twips);
}

void AddCaption(QWidget* panel, const char* name, const QString& text,
                const Rect& place, const Twips& twips) {
  auto* label = new FittedCaption(text, panel);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(13.5);
  label->setFont(font);
  PlaceWidget(label, place, twips);
}

}  // namespace

HelpPanel::HelpPanel(const Twips& twips, QWidget* parent)
    : QGroupBox("Help Modus", parent) {
  setObjectName("frameHelp");
  // It lies over the list column: nothing of the list may show through.
  setAutoFillBackground(true);

  auto* close = new QPushButton("x", this);
  close->setObjectName("cmdHelpClose");
  PlaceWidget(close, {1980, 165, 195, 270}, twips);
  connect(close, &QPushButton::clicked, this, &HelpPanel::closeClicked);

  AddKey(this, 0, Drawing::KeyUp, {840, 480, 495, 495}, twips);
  AddKey(this, 1, Drawing::KeyLeft, {360, 960, 495, 495}, twips);
  AddKey(this, 4, Drawing::KeyDown, {840, 960, 495, 495}, twips);
  AddKey(this, 2, Drawing::KeyRight, {1320, 960, 495, 495}, twips);
  AddCaption(this, "Label8", "Shift, Ctrl, Crtrl + Shift",
             {240, 1560, 1575, 855}, twips);
  AddKey(this, 5, Drawing::KeyEnter, {1560, 2640, 645, 975}, twips);
  AddKey(this, 3, Drawing::KeySpace, {240, 3120, 1185, 495}, twips);
  AddCaption(this, "Label9", "Space, Enter", {240, 3720, 1935, 375}, twips);
}

}  // namespace mnx
