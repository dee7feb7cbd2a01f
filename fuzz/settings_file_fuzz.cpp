// The settings file, whatever it holds. An input is a flags byte (bit 0: the
// file is the user's copy, not the program's), four bytes of a language
// index (little endian), then the file's bytes. Whatever the file holds:
// - reading it leaves it as it was, or, when it gives no value, writes the
//   one line with index 0 in the program's folder and gives 0;
// - a file that is exactly the one line with an index gives that index;
// - saving any index writes the one line in the program's folder, removes
//   the user's copy, and the next read gives that index and changes nothing.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "documents/settings_file.h"
#include "fuzz_check.h"
#include "run_folder.h"
#include "temp_folder.h"

namespace {

constexpr const char* kMissing = "<missing>";  // FileContent of no file

// The index when text is the settings file's one line exactly.
std::optional<std::int32_t> IndexOfOneLine(std::string_view text) {
  constexpr std::string_view kStart = "[Language]\t";
  if (!text.starts_with(kStart)) return std::nullopt;
  text.remove_prefix(kStart.size());
  std::int32_t index = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), index);
  if (error != std::errc()) return std::nullopt;
  if (mnx::SettingsText(index) !=
      std::string("[Language]\t") + std::string(text)) {
    return std::nullopt;
  }
  return index;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 5) return 0;
  const bool userCopy = (data[0] & 1) != 0;
  std::uint32_t bits = 0;
  for (int i = 4; i >= 1; --i) bits = (bits << 8) | data[i];
  const auto index = static_cast<std::int32_t>(bits);
  const std::string content(reinterpret_cast<const char*>(data) + 5, size - 5);

  const std::string& folder = RunFolder("settings-fuzz");
  const mnx::SettingsPlaces places =
      mnx::SettingsPlacesFor(folder + "/program", folder + "/user");
  std::error_code ec;
  std::filesystem::create_directories(folder + "/program", ec);
  std::filesystem::create_directories(folder + "/user", ec);
  std::filesystem::remove(places.program, ec);
  std::filesystem::remove(places.user, ec);
  mnx::WriteBytes(userCopy ? places.user : places.program, content);

  const std::int32_t read = mnx::SettingsLaden(places);
  const std::string program = mnx::FileContent(places.program);
  const std::string user = mnx::FileContent(places.user);
  const bool unchanged = userCopy ? user == content && program == kMissing
                                  : program == content && user == kMissing;
  FUZZ_CHECK(unchanged || (read == 0 && program == mnx::SettingsText(0) &&
                           user == kMissing));
  if (const auto stored = IndexOfOneLine(content)) {
    FUZZ_CHECK(unchanged && read == *stored);
  }

  FUZZ_CHECK(!mnx::SettingsSpeichern(places, index).has_value());
  FUZZ_CHECK(mnx::FileContent(places.program) == mnx::SettingsText(index));
  FUZZ_CHECK(mnx::FileContent(places.user) == kMissing);
  FUZZ_CHECK(mnx::SettingsLaden(places) == index);
  FUZZ_CHECK(mnx::FileContent(places.program) == mnx::SettingsText(index));
  return 0;
}
