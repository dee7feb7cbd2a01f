#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mnx {

// The predefined roots a key path starts from.
enum class RegRoot : std::uint8_t {
  ClassesRoot,
  CurrentUser,
  LocalMachine,
  Users,
  CurrentConfig,
};

// Value kinds, numbered as the registry numbers them.
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_DWORD = 4;

struct RegValue {
  std::uint32_t kind = REG_SZ;
  std::string data;  // raw bytes; a string may end in a zero
};

// The names of a key path, root excluded. No value when the path cannot name
// a key: an empty part (doubled, leading or trailing backslash), a NUL, a part
// longer than a key name may be, or more levels than a tree may have. The
// empty path names the root itself.
std::optional<std::vector<std::string>> SplitKeyPath(std::string_view path);

// Keys of the registry's shape: one tree per root, key and value names
// compared without regard to ASCII letter case (as the registry does) but
// kept as first written, each key with its named values, the empty name
// being the key's default value.
class RegistryTree {
 public:
  // Reads the text that Serialize wrote. No value when the text is not a
  // complete store of ours: another header, an unknown line, a bad escape,
  // a missing end line, a bad key path or a root we do not know.
  static std::optional<RegistryTree> Parse(std::string_view text);
  // The text Parse reads back: one line for each key that holds values or
  // is a leaf, and one for each value, so it grows in proportion to the
  // writes or the text that made the tree, not with the square of its
  // depth. No value once the text would grow past limit bytes; it stops
  // there.
  std::optional<std::string> Serialize(std::size_t limit) const;

  std::optional<RegValue> Get(RegRoot root, std::string_view path,
                              std::string_view name) const;
  // Creates the key and any missing parents. False when the path or the
  // value name is not usable or the value is too large to keep.
  bool Set(RegRoot root, std::string_view path, std::string_view name,
           RegValue value);
  // Removes a key that has no subkeys; false when the key is missing, has
  // subkeys or is a root.
  bool DeleteKey(RegRoot root, std::string_view path);

 private:
  struct NoCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  struct Key {
    std::map<std::string, Key, NoCaseLess> subkeys;
    std::map<std::string, RegValue, NoCaseLess> values;
  };

  // The key at parts below root, or null; const or not as self is.
  template <class Self>
  static auto* Find(Self& self, RegRoot root,
                    const std::vector<std::string>& parts);
  // False when out grew past limit.
  static bool SerializeKey(const Key& key, std::string_view rootName,
                           std::vector<std::string_view>& parts,
                           std::size_t limit, std::string& out);

  std::map<RegRoot, Key> roots_;
};

}  // namespace mnx
