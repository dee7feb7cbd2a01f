#pragma once

#include <QWidget>
#include <string>

namespace mnx {

// The program's pointer shape numbers 1..15 as the toolkit's cursors.
// Numbers outside the range give the arrow.
Qt::CursorShape CursorForShapeNumber(int number);

// Gives a widget the pointer of a shape-number setting, leaving it alone
// when it already has it (this runs on every mouse move).
void ShowPointerSetting(QWidget& widget, const std::string& setting);

}  // namespace mnx
