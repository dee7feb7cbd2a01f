#pragma once

#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace mnx {

// Writes the core's text into a widget only when it differs, so a box the
// user is typing in is never disturbed; a line box keeps its caret where it
// was even when its text changes.
void SetTextIfChanged(QLineEdit* box, const std::string& text);
void SetTextIfChanged(QLabel* label, const std::string& text);
void SetTextIfChanged(QPlainTextEdit* box, const std::string& text);

}  // namespace mnx
