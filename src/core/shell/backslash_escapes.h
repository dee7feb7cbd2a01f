#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace mnx {

// The backslash escapes of a desktop entry's string values, which the
// store's fields use as well: the backslash itself and the three control
// characters that would break a line or a tab-separated field.
inline constexpr std::array<std::pair<char, std::string_view>, 4>
    kBackslashEscapes{{
        {'\\', "\\\\"},
        {'\t', "\\t"},
        {'\n', "\\n"},
        {'\r', "\\r"},
    }};

// The escape of c, or nothing when c stands for itself.
constexpr std::optional<std::string_view> BackslashEscape(char c) {
  for (const auto& [plain, escape] : kBackslashEscapes) {
    if (plain == c) return escape;
  }
  return std::nullopt;
}

// The character the escape "\" letter stands for, or nothing when the
// letter makes no escape of these.
constexpr std::optional<char> BackslashUnescape(char letter) {
  for (const auto& [plain, escape] : kBackslashEscapes) {
    if (escape[1] == letter) return plain;
  }
  return std::nullopt;
}

}  // namespace mnx
