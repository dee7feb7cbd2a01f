#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mnx {

// Where the settings file Settings.txt is kept. It belongs beside the
// program; when the program's folder cannot be written (a system install),
// the user's own copy in the user's configuration folder takes its place.
struct SettingsPlaces {
  std::string program;  // Settings.txt in the program's folder
  std::string user;     // Settings.txt in the user's configuration folder
};

SettingsPlaces SettingsPlacesFor(const std::string& programFolder,
                                 const std::string& userConfigFolder);

// The settings file's one line: "[Language]", TAB, the index, CR LF.
std::string SettingsText(std::int32_t SprachIndex);

// Reads the language index (0 when none is stored). The user's copy, when
// there is one, is the newer choice: it is written only when the program's
// file could not be. A missing file, or one whose entry has no value, is
// written with index 0; an empty or unreadable file is left as it is. The
// value is read as a number with "." as decimal point and rounded, halves
// to even; a value beyond a whole number's range keeps 0.
std::int32_t SettingsLaden(const SettingsPlaces& places);

// Writes the file with SprachIndex. When the program's folder refuses it,
// the user's copy is written instead; once the program's file is written
// again the user's copy is removed, so the two never disagree. Returns why
// neither could be written, nothing on success.
std::optional<std::string> SettingsSpeichern(const SettingsPlaces& places,
                                             std::int32_t SprachIndex);

}  // namespace mnx
