#pragma once

#include <string_view>

namespace mnx {

// The leading number of a text, "." as decimal point whatever the locale:
// optional sign, digits, fraction and an E/e exponent; blanks, tabs and line
// feeds are skipped wherever they stand. A text without one reads as 0.
// Values too large for a double read as +-infinity.
double LeadingNumber(std::string_view text);

}  // namespace mnx
