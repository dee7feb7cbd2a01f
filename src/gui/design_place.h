#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "geometry.h"

namespace mnx {

// A control at its design place, in twips within its container, by the
// control's name.
struct DesignPlace {
  std::string_view name;
  Rect place;
};

// The place of the named control in a window's table; an empty rectangle
// for a name the table does not hold.
template <std::size_t N>
constexpr Rect PlaceOf(const std::array<DesignPlace, N>& table,
                       std::string_view name) {
  for (const DesignPlace& p : table) {
    if (p.name == name) return p.place;
  }
  return {};
}

}  // namespace mnx
