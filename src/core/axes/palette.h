#pragma once

#include <cstdint>

namespace mnx {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

// The colour of index n of the fixed 16-colour palette that the bars, the
// colour swatches and the blinking share. An index outside 0 to 15 is read
// modulo 16, so a stray number never reads outside the table.
Rgb PalettenFarbe(int n);

// The palette index of the bars' standard colour, red.
constexpr int kBarRed = 12;

// The colour a highlighted or blinking bar shows instead of colour c:
// (c + 5) mod 15. The modulus is 15, so index 15 never is an alternate.
int AlternateColour(int c);

}  // namespace mnx
