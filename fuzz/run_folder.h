#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// A fresh folder for the files one run of a target writes, made by mkdtemp
// so that runs side by side (ctest -j, fuzzing with -jobs) never share one,
// and removed when the run ends normally; a run stopped by a find keeps it
// for a look. Made in memory where the system offers that, as the stores a
// run saves are each flushed to the disk.
inline const std::string& RunFolder(const char* prefix) {
  static std::string folder;
  if (!folder.empty()) return folder;
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path base = fs::is_directory("/dev/shm", ec)
                            ? fs::path("/dev/shm")
                            : fs::temp_directory_path();
  std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) std::abort();
  folder = pattern;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  return folder;
}
