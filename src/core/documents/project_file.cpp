#include "documents/project_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "documents/text_encoding.h"

namespace mnx {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kPictureTag = "Bild:";
constexpr std::string_view kListStart = "//txtErg Anfang:";
constexpr std::string_view kListEnd = "txtErg Ende:\\\\";
constexpr std::string_view kStatsStart = "//txtAvg Anfang:";
constexpr std::string_view kStatsEnd = "txtAvg Ende:\\\\";

// No fixed field of ours (a file name, a pattern, a number) comes near this;
// a longer line is damage and is left unread rather than put into a box.
constexpr std::size_t kMaxFieldLength = 65535;

// Our extra lines are a handful; more is damage and stays unread.
constexpr std::size_t kMaxExtraLines = 64;

// The 35 fixed fields in file order with their tags, for the writer and the
// reader alike. Windows keep width, height, left, top; bars left, width,
// height, top.
template <class Fields, class Visit>
void ForEachField(Fields& f, Visit&& visit) {
  visit(kPictureTag, f.bild);
  visit("Form1.WindowState:", f.windowState);
  visit("Form.Width:", f.window.width);
  visit("Form.Height:", f.window.height);
  visit("Form.Left:", f.window.left);
  visit("Form.Top:", f.window.top);
  visit("lblXAchse.Left:", f.xAchse.left);
  visit("lblXAchse.Width:", f.xAchse.width);
  visit("lblXAchse.Height:", f.xAchse.height);
  visit("lblXAchse.Top:", f.xAchse.top);
  visit("lblXTick.Left:", f.xTick.left);
  visit("lblXTick.Width:", f.xTick.width);
  visit("lblXTick.Height:", f.xTick.height);
  visit("lblXTick.Top:", f.xTick.top);
  visit("lblYAchse.Left:", f.yAchse.left);
  visit("lblYAchse.Width:", f.yAchse.width);
  visit("lblYAchse.Height:", f.yAchse.height);
  visit("lblYAchse.Top:", f.yAchse.top);
  visit("lblYTick.Left:", f.yTick.left);
  visit("lblYTick.Width:", f.yTick.width);
  visit("lblYTick.Height:", f.yTick.height);
  visit("lblYTick.Top:", f.yTick.top);
  visit("txtStartX:", f.startX);
  visit("txtStartY:", f.startY);
  visit("txtEndeX:", f.endeX);
  visit("txtEndeY:", f.endeY);
  visit("chkLogX:", f.logX);
  visit("chkLogY:", f.logY);
  visit("txtFormatX:", f.formatX);
  visit("txtFormatY:", f.formatY);
  visit("txtAchsendicke:", f.achsendicke);
  visit("txtAchsenfarbe:", f.achsenfarbe);
  visit("txtMausCursorBild:", f.mausCursorBild);
  visit("txtMausCursorAchsen:", f.mausCursorAchsen);
  visit("chkBildStretch:", f.bildStrecken);
}

// General form, at most 7 significant digits, no decimal part when whole.
// to_chars ignores the C locale, so the separator is always ours to choose.
std::string Encode(float measure, char decimalSeparator) {
  if (measure == 0) measure = 0;  // no "-0"
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer,
                                 double(measure), std::chars_format::general, 7)
                       .ptr;
  std::string text(buffer, end);
  for (char& c : text) {
    if (c == '.') c = decimalSeparator;
    if (c == 'e') c = 'E';
  }
  return text;
}

std::string Encode(int whole, char) { return std::to_string(whole); }
std::string Encode(bool checked, char) { return checked ? "1" : "0"; }
// A text field must stay on its line, or every later field of the file
// would shift by one; a line break in it (a pasted one, or one in a file
// name) is written as a blank.
std::string Encode(const std::string& text, char) {
  std::string line = text;
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; },
      ' ');
  return line;
}

// The reader takes every occurrence of a line's tag out of it, in one pass
// from the left, each search starting behind the piece just taken out. A
// value holding its own tag (a picture named "Bild:1.bmp") would lose it, so
// each such occurrence is written with a copy of the tag after its first
// character: the reader takes out the copy, and the two halves around it
// make the value again. No tag here ends with its own beginning, so the copy
// is always the first occurrence the reader finds.
std::string KeepOwnTag(std::string value, std::string_view tag) {
  std::size_t at = value.find(tag);
  if (at == std::string::npos) return value;
  std::string out;
  std::size_t from = 0;
  for (; at != std::string::npos; at = value.find(tag, at + tag.size())) {
    out.append(value, from, at + 1 - from);
    out += tag;
    from = at + 1;
  }
  out.append(value, from);
  return out;
}

// A block line that is its end line followed by nothing but blanks: the
// end line itself, or a line of the block escaped so that it is not taken
// for the end.
bool IsEndLineOrEscaped(std::string_view line, std::string_view endLine) {
  return line.starts_with(endLine) &&
         line.find_first_not_of(' ', endLine.size()) == std::string_view::npos;
}

// The block's text, each line of it as the reader will see it (up to LF,
// without a CR before it). A line that would read as the end line, or as an
// escaped one, gains a blank, which the reader takes off again.
void AppendBlockText(std::string& out, std::string_view text,
                     std::string_view endLine) {
  if (text.find(endLine) == std::string_view::npos) {
    out += text;
    return;
  }
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    std::string_view lineEnd;
    if (lf != std::string_view::npos) lineEnd = text.substr(lf, 1);
    if (line.ends_with('\r') && !lineEnd.empty()) {
      line.remove_suffix(1);
      lineEnd = kLineEnd;
    }
    out += line;
    if (IsEndLineOrEscaped(line, endLine)) out += ' ';
    out += lineEnd;
    text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
  }
}

void AppendBlock(std::string& out, std::string_view start,
                 std::string_view text, std::string_view end) {
  out += start;
  out += kLineEnd;
  AppendBlockText(out, text, end);
  out += kLineEnd;
  out += end;
  out += kLineEnd;
}

// Hands out the lines of a text one by one; after the last it has none.
// Lines end with LF, a CR before it is dropped.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}

  std::optional<std::string_view> Next() {
    if (rest_.empty()) return std::nullopt;
    const std::size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view{}
                                          : rest_.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
  }

  // Room enough for the rest as text: a byte above ASCII may become up to
  // three (Windows-1252 read as UTF-8), so the text is never moved while it
  // grows.
  std::size_t RemainingTextSize() const {
    const auto high = std::count_if(rest_.begin(), rest_.end(), [](char c) {
      return static_cast<unsigned char>(c) >= 0x80;
    });
    return rest_.size() + 2 * static_cast<std::size_t>(high);
  }

 private:
  std::string_view rest_;
};

// Every occurrence of tag taken out, left to right in one pass.
std::string RemoveAll(std::string_view line, std::string_view tag) {
  std::string out;
  out.reserve(line.size());
  for (std::size_t at = line.find(tag); at != std::string_view::npos;
       at = line.find(tag)) {
    out += line.substr(0, at);
    line.remove_prefix(at + tag.size());
  }
  out += line;
  return out;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A finite number with "." or "," as its one decimal separator, so a file
// reads the same under either regional setting. There are no group
// separators: the writer never puts any.
std::optional<double> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  if (std::count_if(text.begin(), text.end(),
                    [](char c) { return c == '.' || c == ','; }) > 1) {
    return std::nullopt;
  }
  std::string number(text);
  std::replace(number.begin(), number.end(), ',', '.');
  const char* const end = number.data() + number.size();
  double value = 0;
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

void Decode(std::string_view value, std::optional<std::string>& field) {
  field = std::string(value);
}

void Decode(std::string_view value, std::optional<int>& field) {
  const std::optional<double> number = ParseNumber(value);
  if (!number) return;
  const double whole = std::nearbyint(*number);
  if (whole >= std::numeric_limits<std::int16_t>::min() &&
      whole <= std::numeric_limits<std::int16_t>::max()) {
    field = static_cast<int>(whole);
  }
}

void Decode(std::string_view value, std::optional<bool>& field) {
  std::optional<int> whole;
  Decode(value, whole);
  if (whole == 0 || whole == 1) field = *whole == 1;
}

void Decode(std::string_view value, std::optional<float>& field) {
  const std::optional<double> number = ParseNumber(value);
  if (number && std::fabs(*number) <= kMaxMeasureTwips) {
    field = static_cast<float>(*number);
  }
}

// A block's lines up to its end line, empty lines left out, each as text
// with CR LF. An escaped end line loses the blank the writer gave it. No
// value when not even the start line is there. `ended` tells whether the
// end line was found.
std::optional<std::string> ReadBlock(LineReader& lines,
                                     std::string_view endLine, bool& ended) {
  ended = false;
  if (!lines.Next()) return std::nullopt;  // the start line, not tested
  std::string collected;
  collected.reserve(lines.RemainingTextSize());
  while (std::optional<std::string_view> line = lines.Next()) {
    if (*line == endLine) {
      ended = true;
      break;
    }
    if (line->empty()) continue;
    if (IsEndLineOrEscaped(*line, endLine)) line->remove_suffix(1);
    AppendFileText(collected, *line);
    collected += kLineEnd;
  }
  return collected;
}

// The extra lines after the statistics block; a line without a colon, or
// too long for any of ours, is skipped.
ProjectExtras ReadExtras(LineReader& lines) {
  ProjectExtras extras;
  while (std::optional<std::string_view> line = lines.Next()) {
    if (extras.size() == kMaxExtraLines) break;
    const std::size_t colon = line->find(':');
    if (colon == std::string_view::npos || line->size() > kMaxFieldLength) {
      continue;
    }
    ProjectExtra extra{std::string(line->substr(0, colon + 1)), {}};
    AppendFileText(extra.value, line->substr(colon + 1));
    extras.push_back(std::move(extra));
  }
  return extras;
}

}  // namespace

std::string ProjectFileText(const ProjectValues& values,
                            char decimalSeparator) {
  std::string out;
  out.reserve(1024 + values.txtErg.size() + values.txtAvg.size());
  ForEachField(values, [&](std::string_view tag, const auto& value) {
    out += tag;
    out += KeepOwnTag(Encode(value, decimalSeparator), tag);
    out += kLineEnd;
  });
  AppendBlock(out, kListStart, values.txtErg, kListEnd);
  AppendBlock(out, kStatsStart, values.txtAvg, kStatsEnd);
  for (const ProjectExtra& extra : values.extras) {
    out += extra.tag;
    out += Encode(extra.value, decimalSeparator);
    out += kLineEnd;
  }
  return out;
}

ProjectReading ReadProjectFile(std::string_view bytes) {
  ProjectReading reading;
  LineReader lines(WithoutByteOrderMark(bytes));
  ForEachField(reading, [&](std::string_view tag, auto& field) {
    const std::optional<std::string_view> line = lines.Next();
    if (!line || line->size() > kMaxFieldLength) return;
    const std::string value = RemoveAll(*line, tag);
    // The picture's name stays in the bytes that name its file.
    if (tag == kPictureTag) {
      Decode(value, field);
      return;
    }
    std::string text;
    AppendFileText(text, value);
    Decode(text, field);
  });
  bool ended = false;
  reading.txtErg = ReadBlock(lines, kListEnd, ended);
  reading.txtAvg = ReadBlock(lines, kStatsEnd, ended);
  if (ended) reading.extras = ReadExtras(lines);
  return reading;
}

std::optional<std::string_view> ExtraValue(const ProjectExtras& extras,
                                           std::string_view tag) {
  for (const ProjectExtra& extra : extras) {
    if (extra.tag == tag) return extra.value;
  }
  return std::nullopt;
}

}  // namespace mnx
