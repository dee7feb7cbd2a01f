/*
 * Each overload compares the widget's current text with the new text and writes only on a
 * difference; the line box also restores its caret.
 */
#include "text_sync.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace mnx {

void SetTextIfChanged(QLineEdit* box, const std::string& text) {
  const QString value = QString::fromStdString(text);
  if (box->text() == value) return;
  const int caret = box->cursorPosition();
  box->setText(value);
  // setText puts the caret at the end. Clamping restores it within the new length: a caret at 10
  // over new text of 4 characters lands at 4.
  box->setCursorPosition(std::min(caret, int(value.size())));
}

void SetTextIfChanged(QLabel* label, const std::string& text) {
  const QString value = QString::fromStdString(text);
  if (label->text() != value) label->setText(value);
}

void SetTextIfChanged(QPlainTextEdit* box, const std::string& text) {
  const QString value = QString::fromStdString(text);
  if (box->toPlainText() != value) box->setPlainText(value);
}

}  // namespace mnx
