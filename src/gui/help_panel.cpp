/*
 * Builds the help group box from twips places converted by the caller's Twips. It shows the same
 * key pictures and captions as the help window at other positions, plus a small close button.
 */
#include "help_panel.h"

#include <QPushButton>

#include "key_pictures.h"

namespace mnx {

HelpPanel::HelpPanel(const Twips& twips, QWidget* parent)
    : QGroupBox("Help Modus", parent) {
  setObjectName("frameHelp");
  // It covers the list column: without its own background the list would
  // show through.
  setAutoFillBackground(true);

  auto* close = new QPushButton("x", this);
  close->setObjectName("cmdHelpClose");
  PlaceWidget(close, {1980, 165, 195, 270}, twips);
  // The click is only passed on as closeClicked. The panel does not hide itself; whoever listens
  // decides what happens.
  connect(close, &QPushButton::clicked, this, &HelpPanel::closeClicked);

  AddKeyPicture(this, 0, Drawing::KeyUp, {840, 480, 495, 495}, twips);
  AddKeyPicture(this, 1, Drawing::KeyLeft, {360, 960, 495, 495}, twips);
  AddKeyPicture(this, 4, Drawing::KeyDown, {840, 960, 495, 495}, twips);
  AddKeyPicture(this, 2, Drawing::KeyRight, {1320, 960, 495, 495}, twips);
  AddKeyCaption(this, "Label8", kModifierKeysCaption, {240, 1560, 1575, 855},
                twips);
  AddKeyPicture(this, 5, Drawing::KeyEnter, {1560, 2640, 645, 975}, twips);
  AddKeyPicture(this, 3, Drawing::KeySpace, {240, 3120, 1185, 495}, twips);
  AddKeyCaption(this, "Label9", kAddKeysCaption, {240, 3720, 1935, 375}, twips);
}

}  // namespace mnx
