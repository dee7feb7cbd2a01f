/*
 * Keeps the language index within the menu's range and fetches texts from the language file. The
 * program's own messages fall back to built-in English.
 */
#include "i18n/language_choice.h"

#include "i18n/language_file.h"

namespace mnx {

std::int16_t MenuLanguage(std::int32_t index) {
  return index >= 0 && index < kLanguageCount ? static_cast<std::int16_t>(index)
                                              : 0;
}

void SpracheAusgewählt(Localisation& sprache, std::int32_t index) {
  // An index of 5 or -1 is stored as 0, so SprachIndex always names a menu entry.
  sprache.SprachIndex = MenuLanguage(index);
}

std::string MeldungLaden(const Localisation& sprache,
                         std::string_view SuchStr) {
  return MeldungLaden(sprache.sprachDatei, SuchStr,
                      MenuLanguage(sprache.SprachIndex));
}

std::string MessageText(const Localisation& sprache, const Message& message) {
  std::string text = MeldungLaden(sprache, message.key);
  return text.empty() ? std::string(message.builtIn) : text;
}

}  // namespace mnx
