/*
 * Prepares the user's folders: relative XDG home variables leave the environment, $XDG_DATA_DIRS
 * becomes a list of absolute folders, and the program's configuration folder is derived from the
 * configuration home, into which MoveOldConfigFolder moves an older folder's entries.
 */
#include "shell/user_folders.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "documents/file_io.h"

namespace mnx {

namespace fs = std::filesystem;

namespace {

constexpr const char* kHomeVariables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                          "XDG_CACHE_HOME", "XDG_STATE_HOME"};

}  // namespace

void IgnoreRelativeXdgFolders() {
  for (const char* name : kHomeVariables) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '/') ::unsetenv(name);
  }
}

std::vector<std::string> SystemDataFolders(const char* value) {
  std::vector<std::string> folders;
  std::string_view rest = value != nullptr ? value : "";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view entry = rest.substr(0, colon);
    // Empty and relative entries are skipped, so "a:/x::/y" gives /x and /y.
    if (entry.starts_with('/')) folders.emplace_back(entry);
    rest.remove_prefix(colon == std::string_view::npos ? rest.size()
                                                       : colon + 1);
  }
  // This is also the result when value is null or empty.
  if (folders.empty()) folders = {"/usr/local/share", "/usr/share"};
  return folders;
}

std::string ProgramConfigFolder(const std::string& configHome) {
  if (!configHome.starts_with('/')) return {};
  return configHome + "/mensurix";
}

void MoveOldConfigFolder(const std::string& configHome) {
  const std::string folder = ProgramConfigFolder(configHome);
  if (folder.empty()) return;
  const fs::path old = PathFromUtf8(configHome + "/Mensurix");
  const fs::path now = PathFromUtf8(folder);
  std::error_code ec;
  // On a file system that ignores letter case both names are one folder.
  if (!fs::is_directory(fs::symlink_status(old, ec)) ||
      fs::equivalent(old, now, ec)) {
    return;
  }
  fs::create_directories(now, ec);
  // A failure while reading the old folder ends the loop.
  for (fs::directory_iterator entry(old, ec), end; !ec && entry != end;
       entry.increment(ec)) {
    const fs::path target = now / entry->path().filename();
    std::error_code taken;
    // If the name is already taken in the new folder, even by a dangling link, the entry stays in
    // the old folder; a failed rename also leaves it there.
    if (!fs::exists(fs::symlink_status(target, taken))) {
      std::error_code moved;
      fs::rename(entry->path(), target, moved);
    }
  }
  // Removing a directory fails while entries remain, so the old folder goes only once all of them
  // have moved.
  fs::remove(old, ec);
}

}  // namespace mnx
