/*
 * Reads the point list text in two ways: line by line into points, and in fields of four into
 * measured pairs. ReadListPoints runs one full pass of each over the same text. MeasurePair turns
 * a pair into its differences and length.
 */
#include "measure/list_reader.h"

#include <cmath>

#include "measure/regional_number.h"

namespace mnx {

namespace {

std::optional<double> Difference(std::optional<double> from,
                                 std::optional<double> to) {
  // A difference exists only when both fields read as numbers.
  if (!from || !to) return std::nullopt;
  return *to - *from;
}

}  // namespace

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

std::optional<ListPairFields> NextListPair(std::string_view text,
                                           std::size_t& pos,
                                           char decimalSeparator) {
  ListPairFields pair;
  // Fields are read with a copy of pos, which is written back only once all four are separated, so
  // a failed call leaves pos where it was.
  std::size_t at = pos;
  for (std::string_view& field : pair.text) {
    const ListField f = NextListField(text, at);
    // For example "1\t2\t3\t4" without a final CR LF fails on the fourth field, while
    // "1\t2\t3\t4\r\n" gives the pair.
    if (!f.separated) return std::nullopt;
    field = f.text;
  }
  pos = at;
  const auto read = [&](std::size_t i) {
    return ParseRegional(pair.text[i], decimalSeparator);
  };
  pair.x1 = read(0);
  pair.y1 = read(1);
  pair.x2 = read(2);
  pair.y2 = read(3);
  return pair;
}

PairDistance MeasurePair(const ListPairFields& pair) {
  PairDistance d;
  d.dx = Difference(pair.x1, pair.x2);
  d.dy = Difference(pair.y1, pair.y2);
  const double lx = d.dx.value_or(0);
  const double ly = d.dy.value_or(0);
  // With dx 3 and dy missing the length is 3.
  d.length = std::sqrt(lx * lx + ly * ly);
  return d;
}

std::optional<ListLine> NextListLine(std::string_view text, std::size_t& pos,
                                     char decimalSeparator) {
  if (pos >= text.size()) return std::nullopt;
  std::size_t end = text.find('\n', pos);
  if (end == std::string_view::npos) end = text.size();
  ListLine line;
  line.text = text.substr(pos, end - pos);
  // pos steps one past the end when no line feed is left; the check at the top then ends the
  // reading.
  pos = end + 1;
  if (!line.text.empty() && line.text.back() == '\r') {
    line.text.remove_suffix(1);
  }
  const std::size_t tab = line.text.find('\t');
  // Without a tab neither value is read, so the line never counts as a point.
  if (tab == std::string_view::npos) {
    line.x = line.text;
    return line;
  }
  line.x = line.text.substr(0, tab);
  line.y = line.text.substr(tab + 1);
  line.vx = ParseRegional(line.x, decimalSeparator);
  line.vy = ParseRegional(line.y, decimalSeparator);
  return line;
}

ListPoints ReadListPoints(std::string_view list, char decimalSeparator) {
  ListPoints out;
  std::size_t pos = 0;
  while (const std::optional<ListLine> line =
             NextListLine(list, pos, decimalSeparator)) {
    if (line->IsPoint()) out.points.push_back({*line->vx, *line->vy});
  }
  pos = 0;
  // index counts every complete pair, including those not kept, so a kept pair keeps its place in
  // the statistics' order.
  for (std::size_t index = 0;; ++index) {
    const std::optional<ListPairFields> pair =
        NextListPair(list, pos, decimalSeparator);
    if (!pair) break;
    if (pair->x1 && pair->y1 && pair->x2 && pair->y2) {
      out.pairs.push_back(
          {{*pair->x1, *pair->y1}, {*pair->x2, *pair->y2}, index});
    }
  }
  return out;
}

}  // namespace mnx
