#include "documents/delivered_files.h"

#include <system_error>

#include "documents/file_io.h"

namespace mnx {

namespace fs = std::filesystem;

std::string DeliveredFilePath(const std::string& programFolder,
                              const fs::path& relative) {
  if (programFolder.empty()) return {};
  fs::path folder = PathFromUtf8(programFolder);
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

}  // namespace mnx
