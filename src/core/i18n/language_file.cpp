#include "i18n/language_file.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "documents/file_io.h"
#include "i18n/text_lookup.h"

namespace mnx {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileName = "Sprachen.txt";

}  // namespace

std::string LanguageFilePath(const std::string& programFolder) {
  if (programFolder.empty()) return {};
  fs::path folder = PathFromUtf8(programFolder);
  if (!folder.has_filename()) folder = folder.parent_path();
  const fs::path beside = folder / kFileName;
  std::error_code ec;
  if (fs::exists(beside, ec)) return Utf8FromPath(beside);
  const fs::path parent = folder.parent_path();
  if (folder.filename() == "bin" && !parent.empty()) {
    const fs::path shared = parent / "share" / "mensurix" / kFileName;
    if (fs::exists(shared, ec)) return Utf8FromPath(shared);
  }
  return Utf8FromPath(beside);
}

LanguageFile ReadLanguageFile(const std::string& path) {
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
  }
  return {};
}

std::string MeldungLaden(const std::string& sprachDatei,
                         std::string_view SuchStr, std::int16_t SprachIndex) {
  const LanguageFile file = ReadLanguageFile(sprachDatei);
  return SprachenDatenHolen(SuchStr, file.text, SprachIndex);
}

}  // namespace mnx
