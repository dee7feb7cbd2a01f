#pragma once

#include <string>
#include <string_view>

namespace mnx {

// What a number shows when it cannot be written (infinite, NaN, overflowed).
inline constexpr std::string_view kUnrepresentable = "#NUM";

// Writes value with an output pattern ("0.00", "0.00E+00", "#.#%", ...).
// '.' in the pattern prints as decimalSeparator; an empty pattern gives the
// shortest general form. Never throws; the result is bounded by the pattern.
std::string FormatNumber(double value, std::string_view pattern,
                         char decimalSeparator);

}  // namespace mnx
