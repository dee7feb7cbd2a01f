#pragma once

#include <QGroupBox>

#include "twips.h"

namespace mnx {

// The panel over the list column that shows the keys working the bars and
// the pointer: the arrow-key block, the modifiers that change their step,
// and Space and Enter that add a point.
class HelpPanel : public QGroupBox {
  Q_OBJECT
 public:
  HelpPanel(const Twips& twips, QWidget* parent);

 signals:
  void closeClicked();
};

}  // namespace mnx
