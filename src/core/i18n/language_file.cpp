/*
 * Locates, reads and normalises the language file and looks texts up in it. ReadLanguageFile sorts
 * each outcome into a state, and LanguageFileProblem turns that state into a fixed English
 * message. MeldungLaden rereads the file on every call and passes its text to the lookup.
 */
#include "i18n/language_file.h"

#include <optional>

#include "documents/delivered_files.h"
#include "documents/file_io.h"
#include "i18n/text_lookup.h"

namespace mnx {

std::string LanguageFilePath(const std::string& programFolder) {
  return DeliveredFilePath(programFolder, "Sprachen.txt");
}

LanguageFile ReadLanguageFile(const std::string& path) {
  // Existence is checked before reading so that a missing file and an unreadable one are told
  // apart.
  if (!DateiExistiert(path)) return {LanguageFileState::Missing, {}};
  std::optional<std::string> text = DateiLesen(path);
  if (!text) return {LanguageFileState::Unreadable, {}};
  std::string normalised = NormaliseKeyLines(std::move(*text));
  if (normalised.empty()) return {LanguageFileState::Empty, {}};
  return {LanguageFileState::Read, std::move(normalised)};
}

std::string LanguageFileProblem(LanguageFileState state) {
  switch (state) {
    case LanguageFileState::Read:
      return {};
    case LanguageFileState::Missing:
      return "Language file not found";
    case LanguageFileState::Empty:
      return "Language File empty";
    case LanguageFileState::Unreadable:
      return "Language file cannot be read";
    case LanguageFileState::NoTexts:
      return "Language file holds no texts for this language";
  }
  return {};
}

std::string MeldungLaden(const std::string& sprachDatei,
                         std::string_view SuchStr, std::int16_t SprachIndex) {
  // A failed read leaves the text empty, and the lookup then returns the empty text.
  const LanguageFile file = ReadLanguageFile(sprachDatei);
  return SprachenDatenHolen(SuchStr, file.text, SprachIndex);
}

}  // namespace mnx
