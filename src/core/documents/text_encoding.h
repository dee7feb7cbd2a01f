#pragma once

#include <string>
#include <string_view>

namespace mnx {

// True when bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The UTF-8 text of a file's bytes. Valid UTF-8 is kept as it is, without a
// leading byte order mark; anything else was written by a Windows system and
// is read as Windows-1252.
std::string TextFromFileBytes(std::string bytes);

}  // namespace mnx
