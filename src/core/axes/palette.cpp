#include "axes/palette.h"

#include <array>

namespace mnx {

namespace {

constexpr std::array<Rgb, 16> kPalette{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

}  // namespace

Rgb PalettenFarbe(int n) { return kPalette[static_cast<unsigned>(n) % 16]; }

// Reducing first keeps any int clear of overflow; for 0 to 15 it is the same.
int AlternateColour(int c) { return (c % 15 + 5) % 15; }

}  // namespace mnx
