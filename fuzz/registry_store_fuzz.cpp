// The association store over whatever its file holds and whatever key paths
// and values it is handed. An input is the store file's bytes, then
// operations, each after a 0x1E byte, with fields parted by 0x1F bytes:
//   r<root>  path  name          read a value
//   w<root>  path  name  value   write a string value
//   d<root>  path                delete a key
//   a        extension  program  parameter   associate a file type
// with <root> a digit ('5' is no root). Whatever happens:
// - the file is the one given until a write succeeds, and from then on a
//   complete store that reads back to the same bytes;
// - a value written reads back as written, under any spelling of its key's
//   letters; a key deleted is gone with its values and had no subkeys;
// - a refused write or delete leaves the file as it was;
// - a store that is not ours reads as empty;
// - an associated type reads back its class and its open command;
// - the file never grows beyond a fixed multiple of what the input put in,
//   however deep its keys.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "fuzz_check.h"
#include "run_folder.h"
#include "shell/mod_registry.h"
#include "shell/registry_store.h"
#include "shell/registry_tree.h"
#include "temp_folder.h"

namespace {

using mnx::RegRoot;

constexpr char kOperation = '\x1E';
constexpr char kField = '\x1F';
// Each operation reads and rewrites the whole file; a few of them already
// reach every path through the store.
constexpr std::size_t kMaxOperations = 8;

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;
       text.remove_prefix(at + 1)) {
    pieces.push_back(text.substr(0, at));
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view Field(const std::vector<std::string_view>& fields,
                       std::size_t i) {
  return i < fields.size() ? fields[i] : std::string_view{};
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// What this input has written, keyed as the store compares keys.
using Key = std::tuple<RegRoot, std::string, std::string>;  // path, name
std::map<Key, std::string> written;

// A usable key path splits into usable parts that join to it again.
bool CheckedSplit(std::string_view path) {
  const auto parts = mnx::SplitKeyPath(path);
  if (!parts) return false;
  FUZZ_CHECK(parts->size() <= 512);
  std::string joined;
  for (const std::string& part : *parts) {
    FUZZ_CHECK(!part.empty() && part.size() <= 255);
    FUZZ_CHECK(part.find_first_of(std::string_view("\0\\", 2)) ==
               std::string::npos);
    if (!joined.empty()) joined += '\\';
    joined += part;
  }
  FUZZ_CHECK(joined == path);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> pieces = Split(input, kOperation);

  const std::string file = RunFolder("registry-fuzz") + "/registry.txt";
  const std::string given(pieces[0]);
  mnx::WriteBytes(file, given);
  const bool ours = mnx::RegistryTree::Parse(given).has_value();
  mnx::RegistryStore store(file);
  written.clear();
  std::string current = given;  // the file's bytes
  bool wroteAny = false;

  const std::size_t end = std::min(pieces.size(), kMaxOperations + 1);
  for (std::size_t i = 1; i < end; ++i) {
    const std::vector<std::string_view> fields = Split(pieces[i], kField);
    const std::string_view op = fields[0];
    if (op.empty()) continue;
    const auto root = static_cast<RegRoot>(
        op.size() > 1 && op[1] >= '0' && op[1] <= '5' ? op[1] - '0' : 0);
    const std::string_view path = Field(fields, 1);
    const std::string_view name = Field(fields, 2);
    const bool usablePath = CheckedSplit(path);
    bool refused = false;  // by the store, so the file must be as it was

    switch (op[0]) {
      case 'r': {
        refused = true;  // a read never writes
        const auto value = store.Read(root, path, name);
        if (!usablePath || (!ours && !wroteAny)) FUZZ_CHECK(!value);
        const auto known = written.find({root, Lower(path), Lower(name)});
        if (known != written.end()) {
          FUZZ_CHECK(value && value->kind == mnx::REG_SZ &&
                     value->data == known->second);
        }
        break;
      }
      case 'w': {
        const std::string value(Field(fields, 3));
        const bool stored =
            store.Write(root, path, name, mnx::RegValue{mnx::REG_SZ, value});
        if (!usablePath) FUZZ_CHECK(!stored);
        refused = !stored;
        if (!stored) break;
        wroteAny = true;
        written[{root, Lower(path), Lower(name)}] = value;
        // Another spelling of the same key finds the same value.
        const auto back = store.Read(root, Lower(path), name);
        FUZZ_CHECK(back && back->kind == mnx::REG_SZ && back->data == value);
        break;
      }
      case 'd': {
        const bool deleted = store.DeleteKey(root, path);
        refused = !deleted;
        if (!deleted) break;
        FUZZ_CHECK(usablePath && !path.empty());
        wroteAny = true;
        const std::string key = Lower(path);
        for (auto it = written.begin(); it != written.end();) {
          const auto& [r, p, n] = it->first;
          FUZZ_CHECK(r != root || !p.starts_with(key + "\\"));
          if (r == root && p == key) {
            FUZZ_CHECK(!store.Read(root, path, n));
            it = written.erase(it);
          } else {
            ++it;
          }
        }
        FUZZ_CHECK(!store.DeleteKey(root, path));
        break;
      }
      case 'a': {
        const std::string_view extension = Field(fields, 1);
        const std::string program(Field(fields, 2));
        const std::string parameter(Field(fields, 3));
        mnx::regAssociateFileType(store, extension, program, parameter,
                                  "Icons/mnx.ico");
        refused = extension.empty();
        if (refused) break;
        // What the association removes and rewrites is no longer known.
        std::erase_if(written, [](const auto& entry) {
          return std::get<0>(entry.first) == RegRoot::ClassesRoot;
        });
        const mnx::FileTypeKeys keys = mnx::FileTypeKeysFor(extension);
        const std::string command = keys.className + "\\shell\\open\\command";
        if (CheckedSplit(keys.extensionKey)) {
          FUZZ_CHECK(mnx::regGetString(store, RegRoot::ClassesRoot,
                                       keys.extensionKey, "",
                                       "-") == keys.className);
        }
        if (CheckedSplit(command)) {
          const std::string expected = program + " " + parameter;
          FUZZ_CHECK(mnx::regGetString(store, RegRoot::ClassesRoot, command, "",
                                       "-") ==
                     expected.substr(0, expected.find('\0')));
        }
        break;
      }
      default:
        break;
    }
    const std::string now = mnx::FileContent(file);
    FUZZ_CHECK(!refused || now == current);
    if (now != current) {
      // Whatever changed the file (the association writes some keys even
      // when others are refused) left a complete store in our own form.
      const auto tree = mnx::RegistryTree::Parse(now);
      FUZZ_CHECK(tree && tree->Serialize(now.size()) == now);
      // An escape takes at most four bytes a byte, an association writes
      // its extension three times, and each operation adds a few lines.
      FUZZ_CHECK(now.size() <= 12 * size + 256 * kMaxOperations);
      wroteAny = true;
      current = now;
    }
  }
  return 0;
}
