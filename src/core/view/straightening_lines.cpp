/*
 * Writes a picture's two straightening axis lines into a project's extras and reads them back,
 * checked against the picture. StraighteningLines turns each line into four numbers through Line
 * and Number, under kXTag and kYTag. ReadStraighteningLines looks up both tags, parses each value
 * with ReadLine, then runs Straighten on the result, so it returns only lines that would be
 * applied and otherwise the reason they are left out. A project with neither tag reads back as
 * neither lines nor refusal.
 */
#include "view/straightening_lines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <variant>

namespace mnx {

namespace {

constexpr std::string_view kXTag = "Begradigung.XAchse:";
constexpr std::string_view kYTag = "Begradigung.YAchse:";

// The shortest text that reads back as the same number.
std::string Number(double v) {
  char buffer[32];
  // Without a format, to_chars writes the shortest form that reads back exactly; the longest such
  // form of a double, such as -2.2250738585072014e-308, has 24 characters and fits the buffer.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

std::string Line(PlanePoint a, PlanePoint b) {
  return Number(a.x) + ";" + Number(a.y) + ";" + Number(b.x) + ";" +
         Number(b.y);
}

// "x1;y1;x2;y2" with "." or "," as decimal point and blanks around the
// numbers; anything else is no line.
std::optional<std::array<PlanePoint, 2>> ReadLine(std::string_view text) {
  std::array<double, 4> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::size_t end = text.find(';');
    // A semicolon must follow each of the first three numbers and none may follow the fourth:
    // "1;2;3" fails at the third field, and "1;2;3;4;5" fails at the fourth.
    if ((end == std::string_view::npos) != (i + 1 == numbers.size())) {
      return std::nullopt;
    }
    std::string field(text.substr(0, end));
    // from_chars ignores the locale and reads only ".", so "1,5" becomes "1.5" first.
    std::replace(field.begin(), field.end(), ',', '.');
    const std::size_t first = field.find_first_not_of(' ');
    const std::size_t last = field.find_last_not_of(' ');
    // A blank or empty field is no number.
    if (first == std::string::npos) return std::nullopt;
    const char* begin = field.data() + first;
    const char* stop = field.data() + last + 1;
    const auto [ptr, error] = std::from_chars(begin, stop, numbers[i]);
    // ptr != stop rejects anything left over in the field, such as "1.5x" or "1 5".
    if (error != std::errc() || ptr != stop) return std::nullopt;
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return std::array<PlanePoint, 2>{PlanePoint{numbers[0], numbers[1]},
                                   PlanePoint{numbers[2], numbers[3]}};
}

}  // namespace

ProjectExtras StraighteningLines(const std::optional<AxisLines>& lines) {
  if (!lines) return {};
  return {{std::string(kXTag), Line(lines->x1, lines->x2)},
          {std::string(kYTag), Line(lines->y1, lines->y2)}};
}

StoredStraightening ReadStraighteningLines(const ProjectExtras& extras,
                                           PixelSize picture) {
  const std::optional<std::string_view> x = ExtraValue(extras, kXTag);
  const std::optional<std::string_view> y = ExtraValue(extras, kYTag);
  if (!x && !y) return {};
  const auto xLine = x ? ReadLine(*x) : std::nullopt;
  const auto yLine = y ? ReadLine(*y) : std::nullopt;
  // Only one tag present, or a value that is not four numbers, is reported as NotOnThePicture.
  if (!xLine || !yLine) return {{}, StraighteningRefusal::NotOnThePicture};
  const AxisLines lines{(*xLine)[0], (*xLine)[1], (*yLine)[0], (*yLine)[1]};
  // The map itself is dropped here; only whether Straighten refuses the lines matters.
  const auto straightening = Straighten(lines, picture);
  if (const auto* refusal = std::get_if<StraighteningRefusal>(&straightening)) {
    return {{}, *refusal};
  }
  return {lines, {}};
}

}  // namespace mnx
