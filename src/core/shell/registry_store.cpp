#include "shell/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "documents/file_io.h"

namespace mnx {

namespace fs = std::filesystem;

namespace {

// Far above what the association needs; a larger file is not a store of ours
// and is not read into memory.
constexpr std::size_t kMaxStoreBytes = std::size_t{16} << 20;

// Another program holds the lock for one read and write; one that never lets
// go holds up a start for no longer than this.
constexpr auto kLockPatience = std::chrono::seconds(2);
constexpr auto kLockPoll = std::chrono::milliseconds(5);

// The file's bytes as they are; no value when it cannot be read whole or is
// too large.
std::optional<std::string> ReadBytes(const std::string& file) {
  if (file.empty() || file.find('\0') != std::string::npos) return std::nullopt;
  FileBytes read = DateiLesenSicher(file, kMaxStoreBytes);
  if (read.failure != ReadFailure::None) return std::nullopt;
  return std::move(read.bytes);
}

// The store's lock: a file of its own beside the store, since the store's
// file is replaced at every save and a lock on it would go with it.
class StoreLock {
 public:
  explicit StoreLock(const std::string& storeFile) {
    const std::string path = storeFile + ".lock";
    fd_ = Open(path);
    // A link in its place is replaced, never followed.
    if (fd_ < 0 && errno == ELOOP && ::unlink(path.c_str()) == 0) {
      fd_ = Open(path);
    }
    if (fd_ < 0) return;
    const auto giveUp = std::chrono::steady_clock::now() + kLockPatience;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if ((errno != EWOULDBLOCK && errno != EINTR) ||
          std::chrono::steady_clock::now() > giveUp) {
        return;
      }
      std::this_thread::sleep_for(kLockPoll);
    }
    held_ = true;
  }
  ~StoreLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  bool Held() const { return held_; }

 private:
  static int Open(const std::string& path) {
    return ::open(path.c_str(),
                  O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  }

  int fd_ = -1;
  bool held_ = false;
};

}  // namespace

RegistryStore::RegistryStore(std::string file) : file_(std::move(file)) {}

RegistryTree RegistryStore::Load() const {
  const auto bytes = ReadBytes(file_);
  if (!bytes) return {};
  auto tree = RegistryTree::Parse(*bytes);
  return tree ? std::move(*tree) : RegistryTree{};
}

bool RegistryStore::Store(const RegistryTree& tree) {
  const std::optional<std::string> text = tree.Serialize(kMaxStoreBytes);
  // A store that the next read would refuse is not written at all.
  return text && !DateiSchreiben(*text, file_, AtLink::Replace).has_value();
}

bool RegistryStore::Update(const std::function<bool(RegistryTree&)>& change) {
  if (file_.empty() || file_.find('\0') != std::string::npos) return false;
  try {
    std::error_code ec;
    fs::create_directories(PathFromUtf8(file_).parent_path(), ec);
  } catch (const std::exception&) {
    return false;
  }
  const StoreLock lock(file_);
  if (!lock.Held()) return false;
  RegistryTree tree = Load();
  if (!change(tree)) return false;
  if (Store(tree)) return true;
  // Grown too large to write back (or not writable at all): the change on a
  // fresh store, as a damaged store is replaced, rather than a store that
  // refuses every change from now on.
  RegistryTree fresh;
  return change(fresh) && Store(fresh);
}

std::optional<RegValue> RegistryStore::Read(RegRoot root, std::string_view path,
                                            std::string_view name) const {
  return Load().Get(root, path, name);
}

bool RegistryStore::Write(RegRoot root, std::string_view path,
                          std::string_view name, RegValue value) {
  return Update(
      [&](RegistryTree& tree) { return tree.Set(root, path, name, value); });
}

bool RegistryStore::DeleteKey(RegRoot root, std::string_view path) {
  return Update([&](RegistryTree& tree) { return tree.DeleteKey(root, path); });
}

std::string RegistryStoreFile(const std::string& configFolder) {
  if (!configFolder.starts_with('/')) return {};
  return configFolder + "/registry.txt";
}

}  // namespace mnx
