#pragma once

#include <QGroupBox>

#include "twips.h"

namespace mnx {

class FittedCaption;

// The panel over the list column while the picture is straightened by
// clicks on its axis lines: what the mode does, which click is due, and
// the way out (Cancel) or back to the picture as it is (Reset).
class StraightenPanel : public QGroupBox {
  Q_OBJECT
 public:
  StraightenPanel(const Twips& twips, QWidget* parent);

  // The line that says which click is due.
  void ShowPrompt(const QString& text);

 signals:
  void cancelClicked();
  void resetClicked();

 private:
  FittedCaption* prompt_ = nullptr;
};

}  // namespace mnx
