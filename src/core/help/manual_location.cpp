/*
 * Finds the manual's start page by trying paths under the program folder in order, then opens it
 * through the platform or says where it should be. FindManual and ManualPlace both use
 * ManualCandidates, so when nothing exists the warning names the first candidate. Every failure
 * ends in a message box and nothing is returned to the caller.
 */
#include "help/manual_location.h"

#include <system_error>

namespace mnx {

namespace {

constexpr char kCaption[] = "Mensurix";
// Where the manual belongs when the program's own folder is not known.
constexpr char kBesideTheProgram[] = "manual/index.html";

}  // namespace

std::vector<std::filesystem::path> ManualCandidates(
    const std::filesystem::path& programFolder) {
  // Without the program's folder a relative path would name a file in the
  // working folder, which may be anything.
  if (programFolder.empty()) return {};
  return {programFolder / "manual" / "index.html",
          programFolder.parent_path() / "share" / "doc" / "mensurix" /
              "manual" / "index.html"};
}

std::optional<std::filesystem::path> FindManual(
    const std::filesystem::path& programFolder) {
  for (const std::filesystem::path& candidate :
       ManualCandidates(programFolder)) {
    // The error_code overload does not throw. A candidate whose check fails counts as absent, and
    // the next one is tried.
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::filesystem::path ManualPlace(const std::filesystem::path& programFolder) {
  if (auto manual = FindManual(programFolder)) return *manual;
  const std::vector<std::filesystem::path> candidates =
      ManualCandidates(programFolder);
  // Only an empty program folder yields no candidates; the relative default is then shown.
  return candidates.empty() ? std::filesystem::path(kBesideTheProgram)
                            : candidates.front();
}

void OpenManual(Platform& platform, const Localisation& sprache) {
  const std::filesystem::path programFolder = platform.ProgramFolder();
  const std::optional<std::filesystem::path> manual = FindManual(programFolder);
  if (!manual) {
    platform.ShowMessage(MessageText(sprache, kManualNotFound) + "\n" +
                             ManualPlace(programFolder).string(),
                         kCaption, MessageIcon::Warning);
    return;
  }
  // A manual that exists but that no handler takes gets an information message with its path. A
  // missing manual gets a warning instead.
  if (!platform.OpenDocument(manual->string())) {
    platform.ShowMessage(
        MessageText(sprache, kManualNotOpened) + "\n" + manual->string(),
        kCaption, MessageIcon::Information);
  }
}

}  // namespace mnx
