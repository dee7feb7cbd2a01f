#include "measure/list_fields.h"

namespace mnx {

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

}  // namespace mnx
