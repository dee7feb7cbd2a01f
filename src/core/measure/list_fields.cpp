#include "measure/list_fields.h"

#include <array>

#include "measure/regional_number.h"

namespace mnx {

namespace {

// One field of a point list text and whether a separator follows it.
struct ListField {
  std::string_view text;
  bool separated = false;
};

// Reads the field starting at pos and moves pos past its separator.
ListField NextListField(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  for (std::size_t at = start; at < text.size(); ++at) {
    if (text[at] == '\t') {
      pos = at + 1;
      return {text.substr(start, at - start), true};
    }
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
      pos = at + 2;
      return {text.substr(start, at - start), true};
    }
  }
  pos = text.size();
  return {text.substr(start), false};
}

}  // namespace

std::optional<ListPairFields> NextListPair(std::string_view text,
                                           std::size_t& pos,
                                           char decimalSeparator) {
  std::array<ListField, 4> f;
  for (ListField& field : f) {
    field = NextListField(text, pos);
    if (!field.separated) return std::nullopt;
  }
  const auto read = [decimalSeparator](const ListField& field) {
    return ParseRegional(field.text, decimalSeparator);
  };
  return ListPairFields{read(f[0]), read(f[1]), read(f[2]), read(f[3])};
}

}  // namespace mnx
