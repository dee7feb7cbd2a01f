#pragma once

#include <string>

class QLabel;
class QLineEdit;

namespace mnx {

// Writes the core's text into a widget only when it differs, keeping the
// caret where it was, so a box the user is typing in is never disturbed.
void SetTextIfChanged(QLineEdit* box, const std::string& text);
void SetTextIfChanged(QLabel* label, const std::string& text);

}  // namespace mnx
