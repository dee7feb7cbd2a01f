#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "i18n/message_keys.h"

namespace mnx {

// The entries of the language menu: 0 English, 1 German.
inline constexpr std::int32_t kLanguageCount = 2;

// The program-wide language: where its texts come from and which column of
// the language file is shown.
struct Localisation {
  std::string sprachDatei;  // path of the language file
  std::int32_t SprachIndex = 0;
};

// The language an index stands for. An index without a menu entry (a
// settings file edited by hand) would show empty texts everywhere; it
// stands for English.
std::int16_t MenuLanguage(std::int32_t index);

// The language chosen from the menu or read from the settings file becomes
// the current one; the caller then ticks the menu entry of SprachIndex and
// applies the texts.
void SpracheAusgewählt(Localisation& sprache, std::int32_t index);

// The text of key SuchStr in the current language; the empty text when the
// file, the key or its column is missing.
std::string MeldungLaden(const Localisation& sprache, std::string_view SuchStr);

// One of the program's own messages, which never comes up empty: the
// current language's text, or the built-in English one when the file gives
// none.
std::string MessageText(const Localisation& sprache, const Message& message);

}  // namespace mnx
