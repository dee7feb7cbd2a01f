#include "shell/registry_store.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

#include "documents/file_io.h"

namespace mnx {

namespace fs = std::filesystem;

namespace {

// Far above what the association needs; a larger file is not a store of ours
// and is not read into memory.
constexpr std::uintmax_t kMaxStoreBytes = std::uintmax_t{16} << 20;

// The file's bytes as they are; no value when it cannot be read whole or is
// too large.
std::optional<std::string> ReadBytes(const std::string& file) {
  if (file.empty() || file.find('\0') != std::string::npos) return std::nullopt;
  FileBytes read = DateiLesenSicher(file, kMaxStoreBytes);
  if (read.failure != ReadFailure::None) return std::nullopt;
  return std::move(read.bytes);
}

}  // namespace

RegistryStore::RegistryStore(std::string file) : file_(std::move(file)) {}

RegistryTree RegistryStore::Load() const {
  const auto bytes = ReadBytes(file_);
  if (!bytes) return {};
  auto tree = RegistryTree::Parse(*bytes);
  return tree ? std::move(*tree) : RegistryTree{};
}

bool RegistryStore::Save(const RegistryTree& tree) {
  const std::string text = tree.Serialize();
  // A store that the next read would refuse is not written at all.
  if (text.size() > kMaxStoreBytes) return false;
  try {
    std::error_code ec;
    fs::create_directories(PathFromUtf8(file_).parent_path(), ec);
  } catch (const std::exception&) {
    return false;
  }
  return !DateiSchreiben(text, file_).has_value();
}

std::optional<RegValue> RegistryStore::Read(RegRoot root, std::string_view path,
                                            std::string_view name) const {
  return Load().Get(root, path, name);
}

bool RegistryStore::Write(RegRoot root, std::string_view path,
                          std::string_view name, RegValue value) {
  RegistryTree tree = Load();
  return tree.Set(root, path, name, std::move(value)) && Save(tree);
}

bool RegistryStore::DeleteKey(RegRoot root, std::string_view path) {
  RegistryTree tree = Load();
  return tree.DeleteKey(root, path) && Save(tree);
}

std::string RegistryStoreFile(const std::string& configFolder) {
  return configFolder + "/mensurix/registry.txt";
}

}  // namespace mnx
