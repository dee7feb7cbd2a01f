#pragma once

#include <cstddef>
#include <string_view>

namespace mnx {

// One field of a point list text and whether a separator follows it.
struct ListField {
  std::string_view text;
  bool separated = false;
};

// Reads the field starting at pos and moves pos past its separator. A tab
// and a CR LF pair both end a field; a lone CR or LF is part of it. This is
// how the statistics split a list into the coordinates of point pairs.
ListField NextListField(std::string_view text, std::size_t& pos);

}  // namespace mnx
