#pragma once

#include <QString>
#include <string>
#include <vector>

#include "i18n/window_texts.h"

class QWidget;

namespace mnx {

// Gives each control of window that a text names (by objectName) its
// caption or tooltip: labels, buttons, check boxes, frames, menus and menu
// entries. Controls inside other windows (a child window such as the
// settings window) are not this window's and are left alone; names the
// window does not have are passed over.
void ApplyTexts(QWidget* window, const std::vector<WindowText>& texts);

// A language text as the toolkit shows it: CR LF becomes a line break.
QString FromLanguageText(const std::string& text);

// A tooltip that shows text as it stands, wrapped to a readable width.
QString ToolTipFor(const QString& text);

}  // namespace mnx
