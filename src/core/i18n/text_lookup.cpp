#include "i18n/text_lookup.h"

#include <cstring>

namespace mnx {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string ReplaceOnce(const std::string& text, std::size_t at,
                        std::string_view find, std::string_view replacement) {
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  while (at != std::string::npos) {
    out.append(text, from, at - from);
    out.append(replacement);
    from = at + find.size();
    at = text.find(find, from);
  }
  out.append(text, from);
  return out;
}

// True when a proper prefix of unit is also its suffix ("aba"), so that two
// occurrences of it may overlap.
bool SelfOverlaps(std::string_view unit) {
  for (std::size_t k = 1; k < unit.size(); ++k) {
    if (unit.substr(0, k) == unit.substr(unit.size() - k)) return true;
  }
  return false;
}

// Every run of two or more units becomes one unit, in a single scan. For a
// unit that cannot overlap itself this is where replacing two units by one,
// pass after pass, ends: each pass halves every run and touches nothing
// else.
std::string CollapseRuns(const std::string& text, std::string_view unit) {
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(unit); at != std::string::npos;
       at = text.find(unit, from)) {
    out.append(text, from, at - from + unit.size());
    from = at + unit.size();
    if (unit.size() == 1) {
      while (from < text.size() && text[from] == unit[0]) ++from;
    }
    while (text.size() - from >= unit.size() &&
           std::memcmp(text.data() + from, unit.data(), unit.size()) == 0) {
      from += unit.size();
    }
  }
  out.append(text, from);
  return out;
}

bool IsDoubled(std::string_view find, std::string_view unit) {
  return !unit.empty() && find.size() == 2 * unit.size() &&
         find.substr(0, unit.size()) == unit &&
         find.substr(unit.size()) == unit && !SelfOverlaps(unit);
}

// Cuts text to at most limit bytes without splitting a UTF-8 sequence.
std::string_view Cut(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
    --end;
  }
  return text.substr(0, end);
}

}  // namespace

std::string TextErsetzen(std::string text, std::string_view find,
                         std::string_view replacement) {
  if (find.empty()) return text;
  // The language and settings files collapse runs of separators; a run of
  // megabytes takes one scan instead of a pass per halving.
  if (IsDoubled(find, replacement)) return CollapseRuns(text, replacement);
  const bool shrinks = replacement.size() < find.size();
  for (std::size_t at = text.find(find); at != std::string::npos;
       at = text.find(find)) {
    text = ReplaceOnce(text, at, find, replacement);
    if (!shrinks) break;
  }
  return text;
}

std::string NormaliseKeyLines(std::string text) {
  text = TextErsetzen(std::move(text), "\t\t", "\t");
  return TextErsetzen(std::move(text), "\r\n\r\n", "\r\n");
}

std::string SprachenDatenHolen(std::string_view SuchStr,
                               std::string_view SprachenDatei,
                               std::int16_t Index) {
  if (SuchStr.empty() || SprachenDatei.empty() || Index < 0) return {};
  const std::size_t at = SprachenDatei.find(SuchStr);
  if (at == std::string_view::npos) return {};
  std::string_view line = SprachenDatei.substr(at + SuchStr.size());
  line = line.substr(0, line.find(kLineEnd));

  std::size_t start = 0;
  for (int field = 0; field <= Index; ++field) {
    const std::size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) return {};
    start = tab + 1;
  }
  const std::size_t end = line.find('\t', start);
  const std::string_view field =
      line.substr(start, end == std::string_view::npos ? end : end - start);
  return TextErsetzen(std::string(Cut(field, kMaxTextBytes)), "[ENTER]",
                      kLineEnd);
}

}  // namespace mnx
