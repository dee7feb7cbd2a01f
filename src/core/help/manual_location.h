#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "i18n/language_choice.h"
#include "platform.h"

namespace mnx {

// Where the manual's start page may lie, best first: beside the program (the
// build's program folder, or that folder copied elsewhere), then in the
// share folder of an installed program (programFolder is then .../bin). None
// for an empty folder.
std::vector<std::filesystem::path> ManualCandidates(
    const std::filesystem::path& programFolder);

// The first candidate that exists as a file.
std::optional<std::filesystem::path> FindManual(
    const std::filesystem::path& programFolder);

// Where the manual is, or where it belongs when it is missing (with no
// program folder, the place relative to the program): the path the About
// window shows and the message about a missing manual names.
std::filesystem::path ManualPlace(const std::filesystem::path& programFolder);

// Opens the manual of the program in the platform's program folder with the
// desktop's handler for web pages. When there is no manual, or nothing takes
// it, a message in the current language says which file it is, so the user
// can open it by hand.
void OpenManual(Platform& platform, const Localisation& sprache);

}  // namespace mnx
