#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language_choice.h"

namespace mnx {

// Which text of a control a language text replaces. A caption is the text of
// a label, button or check box, the title of a frame or menu, or the text of
// a menu entry.
enum class TextProperty { Caption, ToolTip };

// One language text bound to one property of one control, named as the
// window names its controls.
struct TextRow {
  std::string_view key;
  std::string_view control;
  TextProperty property;
};

// The main window's texts, in the order they are applied: tooltips, menus,
// frame and label captions, picture buttons, check boxes and buttons, then
// the later menu entries (mnuUndo, mnuRedo, mnuLupe, mnuLupenFaktoren,
// mnuPunkteZeigen, mnuExport, mnuResults), the straightening's menu entry
// and panel, and the page entries of PDF files.
std::span<const TextRow> Form1Texts();

// The settings window's texts.
std::span<const TextRow> FrmSettingsTexts();

// A text ready for its control.
struct WindowText {
  std::string_view control;
  TextProperty property;
  std::string text;
};

// What a window shows after a language choice. problem is empty when the
// language file was read; otherwise it says why the file gives no texts,
// texts is empty and every control keeps the text it has.
struct TextUpdate {
  std::string problem;
  std::vector<WindowText> texts;
};

// Reads the language file once and looks up every row of rows in the
// current language. A key the file lacks gives an empty text; a file that
// gives no row a text counts as giving none (LanguageFileState::NoTexts),
// so the window keeps what it shows.
TextUpdate SpracheEinstellen(const Localisation& sprache,
                             std::span<const TextRow> rows);

}  // namespace mnx
