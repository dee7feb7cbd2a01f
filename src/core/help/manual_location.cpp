#include "help/manual_location.h"

#include <system_error>

namespace mnx {

namespace {

constexpr char kCaption[] = "Mensurix";

}  // namespace

std::vector<std::filesystem::path> ManualCandidates(
    const std::filesystem::path& programFolder) {
  return {programFolder / "manual" / "index.html",
          programFolder.parent_path() / "share" / "doc" / "mensurix" /
              "manual" / "index.html"};
}

std::optional<std::filesystem::path> FindManual(
    const std::filesystem::path& programFolder) {
  for (const std::filesystem::path& candidate :
       ManualCandidates(programFolder)) {
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

void OpenManual(Platform& platform,
                const std::filesystem::path& programFolder) {
  const std::optional<std::filesystem::path> manual = FindManual(programFolder);
  if (!manual) {
    platform.ShowMessage(
        "The manual was not found. It belongs beside the program, at\n" +
            ManualCandidates(programFolder).front().string(),
        kCaption, MessageIcon::Warning);
    return;
  }
  if (!platform.OpenDocument(manual->string())) {
    platform.ShowMessage(
        "No program here could open the manual. Open this file in a web "
        "browser:\n" +
            manual->string(),
        kCaption, MessageIcon::Information);
  }
}

}  // namespace mnx
