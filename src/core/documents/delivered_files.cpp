/*
 * Finds the folder of the running executable through /proc/self/exe. Files delivered with the
 * program are resolved against that folder, first beside the executable and then under a share
 * folder next to bin.
 */
#include "documents/delivered_files.h"

#include <sys/stat.h>

#include <system_error>

#include "documents/file_io.h"

namespace mnx {

namespace fs = std::filesystem;

std::string DeliveredFilePath(const std::string& programFolder,
                              const fs::path& relative) {
  if (programFolder.empty()) return {};
  fs::path folder = PathFromUtf8(programFolder);
  // For "/usr/bin/" the filename is empty, and parent_path gives "/usr/bin", so the bin test sees
  // the last folder's name.
  if (!folder.has_filename()) folder = folder.parent_path();
  const fs::path beside = folder / relative;
  std::error_code ec;
  if (fs::exists(beside, ec)) return Utf8FromPath(beside);
  const fs::path parent = folder.parent_path();
  if (folder.filename() == "bin" && !parent.empty()) {
    const fs::path shared = parent / "share" / "mensurix" / relative;
    if (fs::exists(shared, ec)) return Utf8FromPath(shared);
  }
  return Utf8FromPath(beside);
}

std::string ProgramFolderOf(const std::string& exeLink) {
  constexpr std::string_view kDeleted = " (deleted)";
  std::string file = exeLink;
  struct stat status {};
  // The mark is dropped only when no file of the full name exists, so a program whose name truly
  // ends that way keeps it.
  if (file.ends_with(kDeleted) && ::lstat(file.c_str(), &status) != 0) {
    file.resize(file.size() - kDeleted.size());
  }
  if (!file.starts_with('/')) return {};
  const std::size_t slash = file.rfind('/');
  // For "/prog" the slash is at 0, and the result is "/" rather than an empty string.
  return file.substr(0, slash == 0 ? 1 : slash);
}

std::string RunningProgramFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return ProgramFolderOf(exe.native());
}

}  // namespace mnx
