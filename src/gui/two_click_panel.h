#pragma once

#include <QGroupBox>
#include <array>

#include "twips.h"

namespace mnx {

class PictureControl;

// The panel over the list column while the axes are defined by two clicks
// on the picture: it shows which corner of the plot area to click next.
class TwoClickPanel : public QGroupBox {
  Q_OBJECT
 public:
  TwoClickPanel(const Twips& twips, QWidget* parent);

  // Hides both illustrations, then shows the one for the given click count
  // (0: the first click is expected next, 1: the second). Any other index
  // leaves both hidden.
  void ShowClickPicture(int index);

 signals:
  void closeClicked();

 private:
  std::array<PictureControl*, 2> imgKlick_{};
};

}  // namespace mnx
