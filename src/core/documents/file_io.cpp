#include "documents/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "documents/text_encoding.h"

namespace mnx {

namespace fs = std::filesystem;

namespace {

// A save writes into a file of this name first. The middle is random, so
// no number of files left behind can keep a save from finding a free name.
constexpr std::string_view kTempPrefix = ".mensurix-save-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr int kTempNameAttempts = 100;

// Far above any settings, language or desktop file; a larger file is not
// one of the program's own.
constexpr std::uintmax_t kMaxOwnFileBytes = std::uintmax_t{16} << 20;

// Closes its descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

std::string Reason(int error) {
  return std::generic_category().message(error != 0 ? error : EIO);
}

// The system reads a path only up to a NUL, which would name another file.
bool IsUsablePath(const std::string& path) {
  return !path.empty() && path.find('\0') == std::string::npos;
}

// A link is written through, as it would be by overwriting the file in place.
fs::path Destination(const fs::path& target) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(target, ec))) return target;
  const fs::path resolved = fs::weakly_canonical(target, ec);
  return ec ? target : resolved;
}

bool IsTempName(std::string_view name) {
  return name.starts_with(kTempPrefix) && name.ends_with(kTempSuffix);
}

std::string TempName() {
  std::random_device device;
  const unsigned long long bits =
      (static_cast<unsigned long long>(device()) << 32) ^ device();
  char middle[17];
  std::snprintf(middle, sizeof middle, "%016llx", bits);
  return std::string(kTempPrefix) + middle + std::string(kTempSuffix);
}

// A save holds the lock on its file from creation until the file has taken
// its place, so a file of ours that nobody holds was left by a save that
// was killed, and is removed.
void RemoveIfStale(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) {
    fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  }
  const Descriptor file(fd);
  struct stat opened {};
  if (file.get() < 0 || ::fstat(file.get(), &opened) != 0 ||
      !S_ISREG(opened.st_mode)) {
    return;
  }
  if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return;
  // Only the file that was opened, not one that took its name since.
  struct stat named {};
  if (::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
      named.st_ino == opened.st_ino) {
    ::unlink(path.c_str());
  }
}

void RemoveStaleTempFiles(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end;
       entry.increment(ec)) {
    if (IsTempName(entry->path().filename().native())) {
      RemoveIfStale(entry->path().native());
    }
  }
}

// Creates a new file in folder, locked for this save, and names it in temp.
int CreateLockedTemp(const fs::path& folder, mode_t mode, std::string& temp,
                     int& error) {
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    temp = (folder / TempName()).native();
    const int fd =
        ::open(temp.c_str(),
               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
      error = errno;
      if (error == EEXIST) continue;
      return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    // Another save took it for stale in this very moment; it removes it.
    error = errno;
    ::close(fd);
  }
  return -1;
}

// Owner and group as before where this user may set them (a user may hand
// a file only to a group of their own); failing that, they stay the user's.
bool KeepOwnerAndGroup(int fd, const struct stat& old) {
  return ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
         ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

// Writes text and flushes it to the disk; the error number, 0 if none.
int WriteAndSync(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

// The new name in the folder reaches the disk too.
void SyncFolder(const fs::path& folder) {
  const Descriptor fd(
      ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

std::optional<std::string> ReplaceWith(std::string_view text,
                                       const fs::path& target,
                                       const struct stat* old) {
  const fs::path folder =
      target.has_parent_path() ? target.parent_path() : fs::path(".");
  RemoveStaleTempFiles(folder);

  // The old file's permissions from the start: the new text is never
  // readable by anyone the old file kept out.
  const mode_t mode = old != nullptr ? (old->st_mode & 0777) : 0666;
  std::string temp;
  int error = 0;
  const Descriptor file(CreateLockedTemp(folder, mode, temp, error));
  if (file.get() < 0) return Reason(error);
  if (old != nullptr) {
    KeepOwnerAndGroup(file.get(), *old);
    // After the owner, whose change clears the set-id bits.
    if (::fchmod(file.get(), old->st_mode & 07777) != 0) error = errno;
  }
  if (error == 0) error = WriteAndSync(file.get(), text);
  // Moved while still locked, so no other save takes it for stale.
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    ::unlink(temp.c_str());
    return Reason(error);
  }
  SyncFolder(folder);
  return std::nullopt;
}

}  // namespace

fs::path PathFromUtf8(const std::string& path) {
  return fs::path(std::u8string(path.begin(), path.end()));
}

std::string Utf8FromPath(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

int OpenRegularFileForReading(const std::string& path) {
  if (!IsUsablePath(path)) return -1;
  // Looked at before it is opened: opening a device can already act.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return -1;
  }
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  // The name may have been given to something else in between.
  if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 ||
      !S_ISREG(status.st_mode)) {
    return -1;
  }
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  return fd.release();
}

FileBytes DateiLesenSicher(const std::string& path, std::uintmax_t maxBytes) {
  if (IsOtherThanFile(path)) return {{}, ReadFailure::NotAFile};
  const Descriptor fd(OpenRegularFileForReading(path));
  struct stat status {};
  if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) {
    return {{}, ReadFailure::Missing};
  }
  if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
    return {{}, ReadFailure::TooLarge};
  }
  try {
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n =
          ::read(fd.get(), bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return {{}, ReadFailure::Missing};
      if (n == 0) break;  // the file shrank meanwhile
      got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return {std::move(bytes), ReadFailure::None};
  } catch (const std::bad_alloc&) {
    return {{}, ReadFailure::TooLarge};
  }
}

std::string DateiLesenSicher(const std::string& path) {
  return DateiLesen(path).value_or(std::string());
}

std::optional<std::string> DateiLesen(const std::string& path) {
  const FileBytes file = DateiLesenSicher(path, kMaxOwnFileBytes);
  if (file.failure != ReadFailure::None) return std::nullopt;
  return FileText(file.bytes);
}

bool DateiExistiert(const std::string& path) {
  struct stat status {};
  return IsUsablePath(path) && ::stat(path.c_str(), &status) == 0;
}

bool IsOtherThanFile(const std::string& path) {
  struct stat status {};
  return IsUsablePath(path) && ::stat(path.c_str(), &status) == 0 &&
         !S_ISREG(status.st_mode);
}

std::optional<std::string> SaveRefusal(const SaveTarget& target) {
  if (!target.exists) return std::nullopt;
  if (!target.regularFile) return "Not a regular file, so it is not replaced";
  if (!target.anyWriteBit) return "File is read-only";
  if (!target.userMayWrite) return "No permission to write the file";
  return std::nullopt;
}

std::optional<std::string> DateiSchreiben(std::string_view text,
                                          const std::string& path,
                                          AtLink atLink) {
  if (!IsUsablePath(path)) return "Invalid file name";
  try {
    const bool through = atLink == AtLink::WriteThrough;
    const fs::path target =
        through ? Destination(fs::path(path)) : fs::path(path);
    struct stat old {};
    SaveTarget known;
    // A link that is replaced counts as no file: nothing of what it names,
    // not even its permissions, reaches the new file.
    const int found =
        through ? ::stat(target.c_str(), &old) : ::lstat(target.c_str(), &old);
    if (found == 0 && !S_ISLNK(old.st_mode)) {
      known.exists = true;
      known.regularFile = S_ISREG(old.st_mode);
      known.anyWriteBit = (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
      known.userMayWrite =
          ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
    } else if (found != 0 && errno != ENOENT) {
      return Reason(errno);
    }
    if (std::optional<std::string> refusal = SaveRefusal(known)) {
      return refusal;
    }
    return ReplaceWith(text, target, known.exists ? &old : nullptr);
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
}

}  // namespace mnx
