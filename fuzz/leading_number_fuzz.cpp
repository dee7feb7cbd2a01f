// The leading-number rule: never NaN, and only the leading number counts:
// blanks before it change nothing, and neither does anything after it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "measure/leading_number.h"

namespace {

bool Same(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double value = mnx::LeadingNumber(text);

  FUZZ_CHECK(!std::isnan(value));
  FUZZ_CHECK(Same(mnx::LeadingNumber(" \t\n" + text), value));
  FUZZ_CHECK(Same(mnx::LeadingNumber(text + "x"), value));
  return 0;
}
