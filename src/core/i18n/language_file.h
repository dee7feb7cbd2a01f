#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mnx {

// Where the language file Sprachen.txt is looked for: beside the program or
// in the share folder of an installed one (DeliveredFilePath).
std::string LanguageFilePath(const std::string& programFolder);

// NoTexts: the file was read but gives none of a window's texts in the
// chosen language (a file of another program, or of another encoding), so
// applying it would blank every caption.
enum class LanguageFileState { Read, Missing, Empty, Unreadable, NoTexts };

// The language file as read for one round of lookups; text is normalised
// (NormaliseKeyLines) and is empty unless the state is Read.
struct LanguageFile {
  LanguageFileState state = LanguageFileState::Missing;
  std::string text;
};

// Reads and normalises the whole file afresh, so an edited file shows at
// the next read.
LanguageFile ReadLanguageFile(const std::string& path);

// What the main window says when the file gives no texts (caption
// kLanguageErrorCaption); the empty text for a file that was read.
std::string LanguageFileProblem(LanguageFileState state);
inline constexpr std::string_view kLanguageErrorCaption = "Error";

// The text of key SuchStr in language SprachIndex, read from the language
// file; the empty text when the file, the key or its column is missing.
std::string MeldungLaden(const std::string& sprachDatei,
                         std::string_view SuchStr, std::int16_t SprachIndex);

}  // namespace mnx
