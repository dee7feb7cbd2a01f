#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/registry_store.h"

namespace mnx {

// The registry operations the file-type association works with. Each one
// opens what it needs, does one thing and reports nothing: a read that finds
// nothing usable yields the caller's default, a write that fails leaves the
// store as it was, and a caller that must know reads the value back.

// For REG_SZ the string regGetString finds, else the default.
std::string regGetValue(const RegistryStore& store, RegRoot root,
                        std::string_view keyPath, std::string_view valueName,
                        std::uint32_t kind, std::string_view defaultValue = {});
// The string value up to its first zero; the default when the key or value
// is missing or the value is not a string.
std::string regGetString(const RegistryStore& store, RegRoot root,
                         std::string_view keyPath, std::string_view valueName,
                         std::string_view defaultValue);
void regSetValue(RegistryStore& store, RegRoot root, std::string_view keyPath,
                 std::string_view valueName, std::string_view value);
// Creates the key with any missing parents and writes a string value.
void regSetString(RegistryStore& store, RegRoot root, std::string_view keyPath,
                  std::string_view valueName, std::string_view value);
// Deletes a key that has no subkeys; anything else changes nothing.
void regDeleteKey(RegistryStore& store, RegRoot root, std::string_view keyPath);

// The keys a file extension is registered under.
struct FileTypeKeys {
  std::string extensionKey;  // ".mnx"
  std::string className;     // "mnxfile"
};
// Lower-cases the extension and gives it exactly one leading dot; the class
// is the extension without that dot followed by "file".
FileTypeKeys FileTypeKeysFor(std::string_view extension);

// Registers extension below HKEY_CLASSES_ROOT from scratch, in one change
// of the store: removes the old keys, then writes the class name, the open
// command (program path, a space, the parameter) and the icon reference.
// Does nothing for an empty extension.
void regAssociateFileType(RegistryStore& store, std::string_view extension,
                          std::string_view programPath,
                          std::string_view parameter, std::string_view icon);

}  // namespace mnx
