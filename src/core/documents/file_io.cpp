#include "documents/file_io.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "documents/text_encoding.h"

namespace mnx {

namespace fs = std::filesystem;

namespace {

// Far above any project, settings or language file; a larger file is not one
// of ours and is not worth the memory.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{256} << 20;

// Attempts at finding a free name for the new file beside the target.
constexpr int kTempNameAttempts = 100;

std::string Reason(int error) {
  return std::generic_category().message(error != 0 ? error : EIO);
}

bool IsReadOnly(fs::perms permissions) {
  constexpr fs::perms kAnyWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return (permissions & kAnyWrite) == fs::perms::none;
}

// A link is written through, as it would be by overwriting the file in place.
fs::path Destination(const fs::path& target) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(target, ec))) return target;
  const fs::path resolved = fs::weakly_canonical(target, ec);
  return ec ? target : resolved;
}

// The system reads a path only up to a NUL, which would name another file.
bool IsUsablePath(const std::string& path) {
  return !path.empty() && path.find('\0') == std::string::npos;
}

// Creates a file that did not exist before in the folder of target.
std::FILE* CreateBeside(const fs::path& target, fs::path& created, int& error) {
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    // A short name of its own, so a long file name still fits the limit.
    created = target;
    created.replace_filename(".mensurix-save-" + std::to_string(attempt) +
                             ".tmp");
    errno = 0;
    if (std::FILE* file = std::fopen(created.string().c_str(), "wbx")) {
      return file;
    }
    error = errno;
    if (error != EEXIST) break;
  }
  return nullptr;
}

// Writes and closes file; the error number of the first failure, 0 if none.
int WriteAndClose(std::FILE* file, std::string_view text) {
  errno = 0;
  int error = 0;
  if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
    error = errno != 0 ? errno : EIO;
  }
  if (std::fflush(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  return error;
}

}  // namespace

fs::path PathFromUtf8(const std::string& path) {
  return fs::path(std::u8string(path.begin(), path.end()));
}

std::string Utf8FromPath(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::optional<std::string> DateiLesen(const std::string& path) {
  try {
    if (!IsUsablePath(path)) return std::nullopt;
    const fs::path file = PathFromUtf8(path);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size > kMaxFileBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return TextFromFileBytes(std::move(bytes));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string DateiLesenSicher(const std::string& path) {
  return DateiLesen(path).value_or(std::string());
}

bool DateiExistiert(const std::string& path) {
  if (!IsUsablePath(path)) return false;
  std::error_code ec;
  return fs::exists(PathFromUtf8(path), ec);
}

std::optional<std::string> DateiSchreiben(std::string_view text,
                                          const std::string& path) {
  if (!IsUsablePath(path)) return "Invalid file name";
  try {
    const fs::path target = Destination(PathFromUtf8(path));
    std::error_code ec;
    const fs::file_status old = fs::status(target, ec);
    const bool replacing = fs::exists(old);
    if (replacing && IsReadOnly(old.permissions())) {
      return "File is read-only";
    }

    fs::path temp;
    int error = 0;
    std::FILE* file = CreateBeside(target, temp, error);
    if (file == nullptr) return Reason(error);
    error = WriteAndClose(file, text);
    if (error == 0 && replacing) fs::permissions(temp, old.permissions(), ec);
    if (error == 0) fs::rename(temp, target, ec);
    if (error != 0 || ec) {
      std::error_code ignored;
      fs::remove(temp, ignored);
      return error != 0 ? Reason(error) : ec.message();
    }
    return std::nullopt;
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
}

}  // namespace mnx
