/*
 * Maps the registry-style calls onto RegistryStore. Each read goes through Read, which loads the
 * file once. Each write goes through one locked Update. regAssociateFileType puts the removal and
 * the rewrite of a whole file type into a single Update.
 */
#include "shell/mod_registry.h"

#include "shell/lower_case.h"

namespace mnx {

std::string regGetValue(const RegistryStore& store, RegRoot root,
                        std::string_view keyPath, std::string_view valueName,
                        std::uint32_t kind, std::string_view defaultValue) {
  // Any other kind yields the default without reading the store.
  if (kind != REG_SZ) return std::string(defaultValue);
  return regGetString(store, root, keyPath, valueName, defaultValue);
}

std::string regGetString(const RegistryStore& store, RegRoot root,
                         std::string_view keyPath, std::string_view valueName,
                         std::string_view defaultValue) {
  const auto value = store.Read(root, keyPath, valueName);
  if (!value || value->kind != REG_SZ) return std::string(defaultValue);
  // Data "abc\0x" gives "abc"; data without a zero comes back whole, since npos as a length takes
  // the rest.
  return value->data.substr(0, value->data.find('\0'));
}

void regSetValue(RegistryStore& store, RegRoot root, std::string_view keyPath,
                 std::string_view valueName, std::string_view value) {
  regSetString(store, root, keyPath, valueName, value);
}

void regSetString(RegistryStore& store, RegRoot root, std::string_view keyPath,
                  std::string_view valueName, std::string_view value) {
  store.Write(root, keyPath, valueName, RegValue{REG_SZ, std::string(value)});
}

void regDeleteKey(RegistryStore& store, RegRoot root,
                  std::string_view keyPath) {
  store.DeleteKey(root, keyPath);
}

FileTypeKeys FileTypeKeysFor(std::string_view extension) {
  std::string lower = LowerCaseText(extension);
  // "MNX" and ".MNX" both give ".mnx", and then substr(1) gives the class "mnxfile".
  if (!lower.starts_with('.')) lower.insert(0, 1, '.');
  return {lower, lower.substr(1) + "file"};
}

void regAssociateFileType(RegistryStore& store, std::string_view extension,
                          std::string_view programPath,
                          std::string_view parameter, std::string_view icon) {
  if (extension.empty()) return;
  const FileTypeKeys keys = FileTypeKeysFor(extension);
  const std::string& cls = keys.className;
  const std::string command =
      std::string(programPath) + " " + std::string(parameter);
  // One change: no other start, and no kill between the steps, can leave
  // the type with some of its values only.
  store.Update([&](RegistryTree& tree) {
    // Deepest first: a key with subkeys cannot be deleted.
    for (const std::string& key :
         {keys.extensionKey, cls + "\\DefaultIcon",
          cls + "\\shell\\open\\command", cls + "\\shell\\open",
          cls + "\\shell", cls}) {
      // Failed deletes are ignored. A key that still has other subkeys, such as another verb under
      // shell, stays, and so do its parents and their values.
      tree.DeleteKey(RegRoot::ClassesRoot, key);
    }
    // Each write that is refused is skipped, as the single writes would be.
    tree.Set(RegRoot::ClassesRoot, keys.extensionKey, "", {REG_SZ, cls});
    // Set creates every missing key on the path, so the command's key comes back after the delete.
    tree.Set(RegRoot::ClassesRoot, cls + "\\shell\\open\\command", "",
             {REG_SZ, command});
    tree.Set(RegRoot::ClassesRoot, cls + "\\DefaultIcon", "",
             {REG_SZ, std::string(icon)});
    // True even when a Set was refused, so whatever did succeed is stored.
    return true;
  });
}

}  // namespace mnx
