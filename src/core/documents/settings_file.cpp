#include "documents/settings_file.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "documents/file_io.h"
#include "i18n/text_lookup.h"
#include "measure/leading_number.h"

namespace mnx {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileName = "Settings.txt";
constexpr std::string_view kLanguageTag = "[Language]";

std::string FileIn(const std::string& folder) {
  if (folder.empty()) return {};
  return Utf8FromPath(PathFromUtf8(folder) / kFileName);
}

// The index a stored value stands for; nothing when it is no whole number
// this program can hold.
std::optional<std::int32_t> IndexFrom(const std::string& value) {
  const double rounded = std::nearbyint(LeadingNumber(value));
  if (!std::isfinite(rounded) ||
      rounded < double(std::numeric_limits<std::int32_t>::min()) ||
      rounded > double(std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(rounded);
}

}  // namespace

SettingsPlaces SettingsPlacesFor(const std::string& programFolder,
                                 const std::string& userConfigFolder) {
  return {FileIn(programFolder), FileIn(userConfigFolder)};
}

std::string SettingsText(std::int32_t SprachIndex) {
  return std::string(kLanguageTag) + "\t" + std::to_string(SprachIndex) +
         "\r\n";
}

std::int32_t SettingsLaden(const SettingsPlaces& places) {
  std::int32_t SprachIndex = 0;
  const std::string& path =
      DateiExistiert(places.user) ? places.user : places.program;
  if (!DateiExistiert(path)) {
    SettingsSpeichern(places, SprachIndex);
    return SprachIndex;
  }
  std::optional<std::string> text = DateiLesen(path);
  if (!text) return SprachIndex;
  const std::string normalised = NormaliseKeyLines(std::move(*text));
  if (normalised.empty()) return SprachIndex;
  const std::string value = SprachenDatenHolen(kLanguageTag, normalised, 0);
  if (value.empty()) {
    SettingsSpeichern(places, SprachIndex);
    return SprachIndex;
  }
  return IndexFrom(value).value_or(SprachIndex);
}

std::optional<std::string> SettingsSpeichern(const SettingsPlaces& places,
                                             std::int32_t SprachIndex) {
  const std::string text = SettingsText(SprachIndex);
  // A link planted at either place is replaced, so the program never writes
  // into a file it does not own.
  std::optional<std::string> refused =
      DateiSchreiben(text, places.program, AtLink::Replace);
  std::error_code ec;
  if (!refused) {
    // The same file under two names (the configuration folder is the
    // program's) is the one just written.
    if (!places.user.empty() &&
        !fs::equivalent(PathFromUtf8(places.user), PathFromUtf8(places.program),
                        ec)) {
      fs::remove(PathFromUtf8(places.user), ec);
    }
    return std::nullopt;
  }
  if (places.user.empty()) return refused;
  fs::create_directories(PathFromUtf8(places.user).parent_path(), ec);
  return DateiSchreiben(text, places.user, AtLink::Replace);
}

}  // namespace mnx
