#pragma once

#include <array>
#include <string_view>

namespace mnx {

// A message of the program: its key in the language file and the English
// text it shows when the file gives none.
struct Message {
  std::string_view key;
  std::string_view builtIn;
};

// Texts fetched with MeldungLaden as they stand: empty when the file lacks
// them.
inline constexpr std::string_view kFileTypesAssociatedKey =
    "[File types were associated]";
inline constexpr std::string_view kFileTypesNotAssociatedKey =
    "[File types not be associated]";
inline constexpr std::string_view kAboutDescriptionKey = "[About Decription]";

// Messages that must never come up empty (MessageText).
inline constexpr Message kSaveWithoutPicture{
    "[Save without picture]",
    "The project cannot be saved because no picture has been loaded from a "
    "file. Please load a picture from a file first."};
// Followed by the file's path and the reason on lines of their own.
inline constexpr Message kProjectNotSaved{
    "[Project not saved]", "The project file could not be saved:"};
// Followed by the reason on a line of its own.
inline constexpr Message kSettingsNotSaved{
    "[Settings not saved]",
    "The language choice could not be kept for the next start:"};
inline constexpr Message kSaveQuestion{"[Save the project?]",
                                       "Save the project?"};
inline constexpr Message kSaveButton{"[Save]", "&Save"};
inline constexpr Message kDiscardButton{"[Discard]", "&Discard"};
inline constexpr Message kCancelButton{"[Cancel]", "Cancel"};
// Followed by the path of the manual on a line of its own.
inline constexpr Message kManualNotFound{
    "[Manual not found]",
    "The manual was not found. It belongs beside the program, at"};
inline constexpr Message kManualNotOpened{
    "[Manual not opened]",
    "No program here could open the manual. Open this file in a web browser:"};

// Every key looked up outside the window text tables.
inline constexpr std::array<std::string_view, 12> kMessageKeys{
    kFileTypesAssociatedKey, kFileTypesNotAssociatedKey,
    kAboutDescriptionKey,    kSaveWithoutPicture.key,
    kProjectNotSaved.key,    kSettingsNotSaved.key,
    kSaveQuestion.key,       kSaveButton.key,
    kDiscardButton.key,      kCancelButton.key,
    kManualNotFound.key,     kManualNotOpened.key,
};

}  // namespace mnx
