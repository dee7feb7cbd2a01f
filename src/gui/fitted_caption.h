#pragma once

#include <QLabel>

namespace mnx {

// A word-wrapped caption that keeps its place: when its text, in whatever
// language, needs more room than the place gives at the caption's font, it
// is drawn at the largest smaller size that shows every line.
class FittedCaption : public QLabel {
  Q_OBJECT
 public:
  FittedCaption(const QString& text, QWidget* parent);

  // The font the text is drawn with at the current size and text.
  QFont FittedFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace mnx
