// Statistics over a list text: always three lines in their order, and with
// plain patterns the spreads and the mean length are never negative.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "measure/regional_number.h"
#include "measure/statistics.h"

namespace {

// The number between a line's label and " +/- ", and the one after it.
void CheckNotNegative(std::string_view line, std::string_view label,
                      bool meanToo, char separator) {
  FUZZ_CHECK(line.starts_with(label));
  const std::size_t between = line.find(" +/- ");
  FUZZ_CHECK(between != std::string_view::npos);
  const std::string_view mean =
      line.substr(label.size(), between - label.size());
  const std::string_view spread = line.substr(between + 5);
  for (const std::string_view number :
       meanToo ? std::initializer_list<std::string_view>{mean, spread}
               : std::initializer_list<std::string_view>{spread}) {
    if (number == "#NUM") continue;
    const auto value = mnx::ParseRegional(number, separator);
    FUZZ_CHECK(value && *value >= 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 1) return 0;
  const char separator = data[0] & 1 ? ',' : '.';
  mnx::TiltCompensation tilt;
  tilt.semModus = data[0] & 2;
  const std::string_view list(reinterpret_cast<const char*>(data) + 1,
                              size - 1);
  // With the tilt on, the list's first line doubles as the angle.
  tilt.txtWinkel = std::string(list.substr(0, list.find('\n')));

  const std::string text =
      mnx::Mean_X_und_Y_ausrechnen(list, "0.00", "0.00", separator, tilt);
  const std::size_t first = text.find("\r\n");
  FUZZ_CHECK(first != std::string::npos);
  const std::size_t second = text.find("\r\n", first + 2);
  FUZZ_CHECK(second != std::string::npos);
  FUZZ_CHECK(text.find("\r\n", second + 2) == std::string::npos);
  const std::string_view all(text);
  CheckNotNegative(all.substr(0, first), "x mean: ", false, separator);
  FUZZ_CHECK(all.substr(first + 2).starts_with("y mean: "));
  CheckNotNegative(all.substr(second + 2), "length: ", true, separator);
  return 0;
}
