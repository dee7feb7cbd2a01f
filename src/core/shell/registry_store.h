#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/registry_tree.h"

namespace mnx {

// A registry of our own in one file, for systems that have none. Each
// change reads the file, changes it and writes the whole store to a new file
// that then replaces the old one, so the file on disk is always a complete
// store; a change holds the store's lock from reading to writing, so two
// programs changing the store at once take turns and neither loses the
// other's change. A file that is missing, damaged, too large or not ours
// reads as an empty store and is replaced by a valid one at the next write,
// and so is a store that has grown too large to write back.
class RegistryStore {
 public:
  // file: the store's path; its folder is created at the first write.
  explicit RegistryStore(std::string file);

  const std::string& File() const { return file_; }

  // The whole store as the file holds it now.
  RegistryTree Load() const;
  std::optional<RegValue> Read(RegRoot root, std::string_view path,
                               std::string_view name) const;
  // False when nothing was stored: an unusable path or name, a value too
  // large, or a file that could not be written.
  bool Write(RegRoot root, std::string_view path, std::string_view name,
             RegValue value);
  // False when the key is missing, has subkeys, or the file could not be
  // written.
  bool DeleteKey(RegRoot root, std::string_view path);
  // Makes any number of changes as one: another program reads the store
  // before or after all of them, never in between. change may run twice
  // (the second time on a fresh store), and returns false to store nothing.
  // False when nothing was stored.
  bool Update(const std::function<bool(RegistryTree&)>& change);

 private:
  bool Store(const RegistryTree& tree);

  std::string file_;
};

// The store's file inside the program's configuration folder; empty, so
// nothing is stored, when that folder is not an absolute path.
std::string RegistryStoreFile(const std::string& configFolder);

}  // namespace mnx
