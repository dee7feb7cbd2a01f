/*
 * Keeps an in-memory tree of roots, keys and typed values within the registry's size limits, and
 * its line-based text form. Serialize writes a header, a tab-separated "key" line for each key
 * that holds values or is a leaf, the "value" lines after it, and a closing "end". Parse accepts
 * only that shape: every line must end in a newline and nothing may follow "end". Any other text
 * yields nothing, so the store reads as empty. Names and data are escaped, so tabs and line ends
 * inside them never split a line.
 */
#include "shell/registry_tree.h"

#include <array>
#include <charconv>
#include <utility>

#include "shell/backslash_escapes.h"

namespace mnx {

namespace {

// The registry's own limits, so a store never holds what the registry could
// not, and a damaged or hostile path stays bounded.
constexpr std::size_t kMaxKeyNameBytes = 255;
// Bounds the path length in SplitKeyPath and Parse. This also bounds the recursion depth of
// SerializeKey.
constexpr std::size_t kMaxDepth = 512;
constexpr std::size_t kMaxValueNameBytes = 16383;
constexpr std::size_t kMaxValueBytes = std::size_t{1} << 20;

// The first line must equal this exactly; a file that begins otherwise is refused.
constexpr std::string_view kHeader = "Mensurix settings store 1";
constexpr std::string_view kEnd = "end";

constexpr std::array<std::pair<RegRoot, std::string_view>, 5> kRootNames{{
    {RegRoot::ClassesRoot, "HKEY_CLASSES_ROOT"},
    {RegRoot::CurrentUser, "HKEY_CURRENT_USER"},
    {RegRoot::LocalMachine, "HKEY_LOCAL_MACHINE"},
    {RegRoot::Users, "HKEY_USERS"},
    {RegRoot::CurrentConfig, "HKEY_CURRENT_CONFIG"},
}};

std::optional<std::string_view> RootName(RegRoot root) {
  for (const auto& [r, name] : kRootNames) {
    if (r == root) return name;
  }
  return std::nullopt;
}

std::optional<RegRoot> RootFromName(std::string_view name) {
  for (const auto& [r, n] : kRootNames) {
    if (n == name) return r;
  }
  return std::nullopt;
}

// A backslash is the path separator, so it cannot appear inside a key name.
bool IsUsableKeyName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxKeyNameBytes &&
         name.find('\0') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos;
}

// Unlike key names, a value name may be empty; that is the key's default value, which the
// association reads and writes.
bool IsUsableValueName(std::string_view name) {
  return name.size() <= kMaxValueNameBytes &&
         name.find('\0') == std::string_view::npos;
}

char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Tabs separate the fields of a line and line ends the lines, so both are
// escaped, with the backslash and every other control byte.
void AppendEscaped(std::string_view bytes, std::string& out) {
  // Bytes BackslashEscape has a form for take that form. Other control bytes and DEL take \x and
  // two upper-case hex digits: 0x1F becomes \x1F.
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (const auto escape = BackslashEscape(c)) {
      out += *escape;
    } else if (u < 0x20 || u == 0x7F) {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 0x0F];
    } else {
      out += c;
    }
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Only upper-case digits are accepted, matching AppendEscaped, so "\x1f" makes the field
  // invalid.
  return -1;
}

std::optional<std::string> Unescape(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    // A field ending in a lone backslash is invalid.
    if (++i >= field.size()) return std::nullopt;
    if (const auto plain = BackslashUnescape(field[i])) {
      out += *plain;
      continue;
    }
    // Two digits must follow the x: "\x1" is three bytes, and i + 2 = 3 reaches its size, so it is
    // refused.
    if (field[i] != 'x' || i + 2 >= field.size()) return std::nullopt;
    const int high = HexDigit(field[i + 1]);
    const int low = HexDigit(field[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    // Steps over the two digits; the loop's ++i then moves past the second.
    i += 2;
  }
  return out;
}

// Always gives at least one field: an empty line gives {""}, "a\tb" gives {"a","b"}, and a
// trailing tab adds an empty field. With tab at npos, substr clamps to the end.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

// An empty path gives no parts, meaning the root itself. "a\b" gives {"a","b"}. An empty part, as
// in "a\\b" or a trailing backslash, is refused, and so is a 513th part.
std::optional<std::vector<std::string>> SplitKeyPath(std::string_view path) {
  std::vector<std::string> parts;
  if (path.empty()) return parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t sep = path.find('\\', start);
    const std::string_view part = path.substr(start, sep - start);
    if (!IsUsableKeyName(part) || parts.size() >= kMaxDepth) {
      return std::nullopt;
    }
    parts.emplace_back(part);
    if (sep == std::string_view::npos) return parts;
    start = sep + 1;
  }
}

// Lower-cases ASCII letters only and then compares bytes, so "MnxFile" and "mnxfile" are
// equivalent. When one name is a prefix of the other, the shorter comes first.
bool RegistryTree::NoCaseLess::operator()(std::string_view a,
                                          std::string_view b) const {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char x = AsciiLower(a[i]);
    const char y = AsciiLower(b[i]);
    if (x != y) {
      return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
  }
  return a.size() < b.size();
}

// Templated on Self so one body serves both const and non-const trees, returning a const Key* for
// a const tree. Gives null when the root or any part is missing; empty parts give the root's key.
template <class Self>
auto* RegistryTree::Find(Self& self, RegRoot root,
                         const std::vector<std::string>& parts) {
  const auto r = self.roots_.find(root);
  decltype(&r->second) key = nullptr;
  if (r == self.roots_.end()) return key;
  key = &r->second;
  for (const std::string& part : parts) {
    const auto sub = key->subkeys.find(part);
    if (sub == key->subkeys.end()) return decltype(key){nullptr};
    key = &sub->second;
  }
  return key;
}

std::optional<RegValue> RegistryTree::Get(RegRoot root, std::string_view path,
                                          std::string_view name) const {
  const auto parts = SplitKeyPath(path);
  // An unusable path or name reads as absent rather than failing.
  if (!parts || !IsUsableValueName(name)) return std::nullopt;
  const Key* key = Find(*this, root, *parts);
  if (key == nullptr) return std::nullopt;
  const auto value = key->values.find(name);
  if (value == key->values.end()) return std::nullopt;
  return value->second;
}

bool RegistryTree::Set(RegRoot root, std::string_view path,
                       std::string_view name, RegValue value) {
  const auto parts = SplitKeyPath(path);
  if (!parts || !RootName(root) || !IsUsableValueName(name) ||
      value.data.size() > kMaxValueBytes) {
    return false;
  }
  // roots_[root] and try_emplace create the root and every missing key along the path.
  Key* key = &roots_[root];
  for (const std::string& part : *parts) {
    // emplace keeps the spelling of a key that exists in other letter case.
    key = &key->subkeys.try_emplace(part).first->second;
  }
  // An existing value is overwritten under its stored name; a new one is added under name as
  // given.
  const auto existing = key->values.find(name);
  if (existing != key->values.end()) {
    existing->second = std::move(value);
  } else {
    key->values.emplace(std::string(name), std::move(value));
  }
  return true;
}

bool RegistryTree::DeleteKey(RegRoot root, std::string_view path) {
  const auto parts = SplitKeyPath(path);
  // The root itself cannot be deleted.
  if (!parts || parts->empty()) return false;
  const std::string leaf = parts->back();
  std::vector<std::string> parentParts = *parts;
  parentParts.pop_back();
  Key* parent = Find(*this, root, parentParts);
  if (parent == nullptr) return false;
  const auto key = parent->subkeys.find(leaf);
  // Only a leaf is removed, together with its values; a missing key or one with subkeys gives
  // false.
  if (key == parent->subkeys.end() || !key->second.subkeys.empty()) {
    return false;
  }
  parent->subkeys.erase(key);
  return true;
}

bool RegistryTree::SerializeKey(const Key& key, std::string_view rootName,
                                std::vector<std::string_view>& parts,
                                std::size_t limit, std::string& out) {
  // A key needs a line of its own only to hold values or to exist as a
  // leaf: reading a line makes every key on its path. So a deep chain takes
  // one line, not one line per level, each as long as its path.
  if (!key.values.empty() || key.subkeys.empty()) {
    out += "key\t";
    out += rootName;
    for (const std::string_view part : parts) {
      out += '\t';
      AppendEscaped(part, out);
    }
    out += '\n';
  }
  for (const auto& [name, value] : key.values) {
    out += "value\t";
    out += std::to_string(value.kind);
    out += '\t';
    AppendEscaped(name, out);
    out += '\t';
    AppendEscaped(value.data, out);
    out += '\n';
    // The limit is checked after each value and before descending, so an oversized tree stops
    // early; out may exceed it by one line at most.
    if (out.size() > limit) return false;
  }
  if (out.size() > limit) return false;
  for (const auto& [name, sub] : key.subkeys) {
    parts.push_back(name);
    const bool fits = SerializeKey(sub, rootName, parts, limit, out);
    parts.pop_back();
    if (!fits) return false;
  }
  return true;
}

std::optional<std::string> RegistryTree::Serialize(std::size_t limit) const {
  std::string out(kHeader);
  out += '\n';
  std::vector<std::string_view> parts;
  for (const auto& [root, key] : roots_) {
    // Every root in roots_ is listed in kRootNames: Set checks RootName before creating one, and
    // Parse creates roots only from RootFromName.
    if (!SerializeKey(key, *RootName(root), parts, limit, out)) {
      return std::nullopt;
    }
  }
  out += kEnd;
  out += '\n';
  if (out.size() > limit) return std::nullopt;
  return out;
}

std::optional<RegistryTree> RegistryTree::Parse(std::string_view text) {
  RegistryTree tree;
  Key* current = nullptr;
  std::size_t start = 0;
  bool first = true;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    // A last line without a newline makes the whole text invalid.
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (first) {
      if (line != kHeader) return std::nullopt;
      first = false;
      continue;
    }
    if (line == kEnd) {
      // Bytes after the "end" line make the text invalid.
      return start == text.size() ? std::optional(std::move(tree))
                                  : std::nullopt;
    }
    const std::vector<std::string_view> fields = SplitFields(line);
    // The line names a root and then the path. "key" with the root alone selects the root's own
    // key. Every key along the path is created and becomes current.
    if (fields[0] == "key" && fields.size() >= 2) {
      const auto root = RootFromName(fields[1]);
      if (!root || fields.size() - 2 > kMaxDepth) return std::nullopt;
      current = &tree.roots_[*root];
      for (std::size_t i = 2; i < fields.size(); ++i) {
        auto part = Unescape(fields[i]);
        if (!part || !IsUsableKeyName(*part)) return std::nullopt;
        current = &current->subkeys.try_emplace(std::move(*part)).first->second;
      }
    } else if (fields[0] == "value" && fields.size() == 4 && current) {
      std::uint32_t kind = 0;
      const std::string_view k = fields[1];
      // The kind must be the whole field in decimal and fit 32 bits; "" and "1x" are refused.
      const auto [ptr, ec] =
          std::from_chars(k.data(), k.data() + k.size(), kind);
      auto name = Unescape(fields[2]);
      auto data = Unescape(fields[3]);
      if (ec != std::errc() || ptr != k.data() + k.size() || !name ||
          !IsUsableValueName(*name) || !data || data->size() > kMaxValueBytes) {
        return std::nullopt;
      }
      current->values.insert_or_assign(std::move(*name),
                                       RegValue{kind, std::move(*data)});
    } else {
      // Any other line, a blank one included, is refused.
      return std::nullopt;
    }
  }
  // The text ended without an "end" line; this covers empty text and a text that holds only the
  // header.
  return std::nullopt;
}

}  // namespace mnx
