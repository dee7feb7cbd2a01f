#pragma once

#include <string>
#include <string_view>

namespace mnx {

// The program's multi-line texts end their lines with CR LF, as their files
// do; a text box ends them with LF alone. Both directions run in one pass,
// so a list of millions of lines converts in time proportional to its size.

// Every CR LF of text as LF; a CR or LF on its own stays.
std::string WithLfLineEnds(std::string_view text);

// Every line end of text as CR LF: an LF alone gains its CR, a CR LF stays.
std::string WithCrLfLineEnds(std::string_view text);

}  // namespace mnx
