// The pattern formatter: any value with any pattern gives a text of bounded
// size, the same text each time, and "#NUM" for what has no digits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "measure/number_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // The first bytes are the value and the separator, the rest the pattern.
  double value = 0;
  if (size < sizeof value + 1) return 0;
  std::memcpy(&value, data, sizeof value);
  const char separator = data[sizeof value] & 1 ? ',' : '.';
  const std::string_view pattern(
      reinterpret_cast<const char*>(data) + sizeof value + 1,
      size - sizeof value - 1);

  const std::string text = mnx::FormatNumber(value, pattern, separator);
  FUZZ_CHECK(text == mnx::FormatNumber(value, pattern, separator));
  // Every pattern character prints at most a few characters, the number's
  // own digits at most what a double has before and after its point.
  FUZZ_CHECK(text.size() <= 4 * pattern.size() + 800);
  if (!std::isfinite(value)) FUZZ_CHECK(text == mnx::kUnrepresentable);
  return 0;
}
