#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/registry_tree.h"

namespace mnx {

// A registry of our own in one file, for systems that have none. Each
// operation reads the file, does one thing and, when it changed something,
// writes the whole store to a new file that then replaces the old one, so
// the file on disk is always a complete store. A file that is missing,
// damaged, too large or not ours reads as an empty store and is replaced by
// a valid one at the next write.
class RegistryStore {
 public:
  // file: the store's path; its folder is created at the first write.
  explicit RegistryStore(std::string file);

  const std::string& File() const { return file_; }

  std::optional<RegValue> Read(RegRoot root, std::string_view path,
                               std::string_view name) const;
  // False when nothing was stored: an unusable path or name, a value too
  // large, or a file that could not be written.
  bool Write(RegRoot root, std::string_view path, std::string_view name,
             RegValue value);
  // False when the key is missing, has subkeys, or the file could not be
  // written.
  bool DeleteKey(RegRoot root, std::string_view path);

 private:
  RegistryTree Load() const;
  bool Save(const RegistryTree& tree);

  std::string file_;
};

// The store's file inside the user's configuration folder.
std::string RegistryStoreFile(const std::string& configFolder);

}  // namespace mnx
