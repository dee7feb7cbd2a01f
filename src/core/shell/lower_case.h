#pragma once

#include <string>
#include <string_view>

namespace mnx {

// The text with its capitals made small: A to Z and the capitals of the
// Latin-1 letters (À to Þ, not ×), as the lower-casing of Western code pages
// does; every other character stays. The text is UTF-8.
std::string LowerCaseText(std::string_view text);

}  // namespace mnx
