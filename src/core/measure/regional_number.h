#pragma once

#include <optional>
#include <string_view>

namespace mnx {

// Reads a whole text as a number the way the user's regional settings do:
// decimalSeparator is '.' or ','; the other one of the two is the group
// separator and may stand between the digits of the whole part. Blanks around
// the number are allowed, an exponent too. Anything else gives no value.
std::optional<double> ParseRegional(std::string_view text,
                                    char decimalSeparator);

}  // namespace mnx
