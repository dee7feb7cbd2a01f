#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace mnx {

// The coordinates of one measured pair of points (x1, y1, x2, y2). A field
// that does not read as a number by the list's regional rules is empty.
struct ListPairFields {
  std::optional<double> x1, y1, x2, y2;
};

// Reads the pair starting at pos the way the statistics split a list: a tab
// and a CR LF pair both end a field (a lone CR or LF is part of it), and
// fields 4k..4k+3 form pair k. A pair counts only when another field follows
// it, so the empty field after a list's final line break completes the last
// pair, and a list whose final break was removed loses it. Moves pos past the
// pair; gives nothing once no complete pair is left.
std::optional<ListPairFields> NextListPair(std::string_view text,
                                           std::size_t& pos,
                                           char decimalSeparator);

}  // namespace mnx
