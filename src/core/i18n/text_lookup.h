#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mnx {

// The longest text a lookup gives, in bytes. Captions and tooltips are
// short; a longer value comes from a damaged file and would only stall the
// window that shows it.
inline constexpr std::size_t kMaxTextBytes = 4096;

// Replaces every occurrence of find by replacement, left to right, and
// repeats that pass until no occurrence is left, so a run of any length
// collapses. A replacement at least as long as find could make the text grow
// pass after pass; such a call makes a single pass. An empty find leaves the
// text as it is.
std::string TextErsetzen(std::string text, std::string_view find,
                         std::string_view replacement);

// The language and settings files as their readers see them: runs of TABs
// become one TAB and runs of line ends one line end, so columns may be
// lined up with several TABs and blank lines change nothing.
std::string NormaliseKeyLines(std::string text);

// The text of key SuchStr in column Index of the normalised file text: the
// rest of the key's first line (up to CR LF) split at TABs, field Index + 1.
// Whatever stands between the key and the first TAB is ignored. "[ENTER]"
// in the result becomes CR LF. The empty text when the key, the line or the
// column is missing; at most kMaxTextBytes long, cut on a character border.
std::string SprachenDatenHolen(std::string_view SuchStr,
                               std::string_view SprachenDatei,
                               std::int16_t Index);

}  // namespace mnx
