#include "two_click_panel.h"

#include <QLabel>
#include <QPushButton>

#include "drawings.h"

namespace mnx {

TwoClickPanel::TwoClickPanel(const Twips& twips, QWidget* parent)
    : QGroupBox("Achsen Modus", parent) {
  setObjectName("frmAchsen");
  // It covers the list column: without its own background the list would
  // show through.
  setAutoFillBackground(true);

  imgKlick_[0] = new PictureControl(DrawingPainter(Drawing::FirstClick), this);
  imgKlick_[0]->setObjectName("ImgKlick(0)");
  PlaceWidget(imgKlick_[0], {120, 840, 2055, 2175}, twips);
  imgKlick_[1] = new PictureControl(DrawingPainter(Drawing::SecondClick), this);
  imgKlick_[1]->setObjectName("ImgKlick(1)");
  PlaceWidget(imgKlick_[1], {120, 3120, 2055, 2175}, twips);
  imgKlick_[1]->hide();

  // The caption reaches into the first illustration's top margin; made after
  // the pictures, it stays readable above them.
  auto* label7 = new QLabel("zwei Klicks erwartet", this);
  label7->setObjectName("Label7");
  label7->setWordWrap(true);
  label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceWidget(label7, {120, 480, 2055, 735}, twips);

  auto* close = new QPushButton("x", this);
  close->setObjectName("cmdAchsenClose");
  PlaceWidget(close, {1995, 165, 195, 270}, twips);
  connect(close, &QPushButton::clicked, this, &TwoClickPanel::closeClicked);
}

void TwoClickPanel::ShowClickPicture(int index) {
  for (int i = 0; i < int(imgKlick_.size()); ++i) {
    imgKlick_[i]->setVisible(i == index);
  }
}

}  // namespace mnx
