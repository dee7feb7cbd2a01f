// Numbers read by the regional settings: a value is always finite, and a
// text without either separator reads the same under both settings.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz_check.h"
#include "measure/regional_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> point = mnx::ParseRegional(text, '.');
  const std::optional<double> comma = mnx::ParseRegional(text, ',');

  FUZZ_CHECK(!point || std::isfinite(*point));
  FUZZ_CHECK(!comma || std::isfinite(*comma));
  if (text.find_first_of(".,") == std::string_view::npos) {
    FUZZ_CHECK(point == comma);
  }
  return 0;
}
