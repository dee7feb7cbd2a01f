#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace mnx {

// Every reader of the point list text. The list is read in two ways, each
// kept as the part of the program that uses it has always read it: as lines
// of points (the marks, the table of points) and as fields taken four at a
// time (the statistics, the marks of pairs, the table of pairs).

// One field of the list as the statistics split it, and whether a separator
// follows it: a tab and a CR LF pair both end a field; a lone CR or LF is
// part of it.
struct ListField {
  std::string_view text;
  bool separated = false;
};

// Reads the field starting at pos and moves pos past its separator.
ListField NextListField(std::string_view text, std::size_t& pos);

// The four fields of a measured pair of points as they stand, and their
// values; a field that does not read as a number by the list's regional
// rules has no value.
struct ListPairFields {
  std::array<std::string_view, 4> text;  // x1, y1, x2, y2
  std::optional<double> x1, y1, x2, y2;
};

// Reads the pair starting at pos the way the statistics split a list:
// fields 4k..4k+3 form pair k. A pair counts only when another field follows
// it, so the empty field after a list's final line break completes the last
// pair, and a list whose final break was removed loses it. Moves pos past
// the pair; once no complete pair is left, gives nothing and leaves pos at
// the start of what is left.
std::optional<ListPairFields> NextListPair(std::string_view text,
                                           std::size_t& pos,
                                           char decimalSeparator);

// One pair as the statistics measure it: a difference whose fields do not
// both read stays empty and counts as 0 in the length.
struct PairDistance {
  std::optional<double> dx, dy;
  double length = 0;
};

PairDistance MeasurePair(const ListPairFields& pair);

// One line of the list read as a point: a line feed ends it (a CR before it
// is dropped), the text before its first tab is x and the rest y (a line
// without a tab is all x). It is a point when both read as numbers by the
// list's regional rules.
struct ListLine {
  std::string_view text;  // without its line end
  std::string_view x, y;
  std::optional<double> vx, vy;
  bool IsPoint() const { return vx && vy; }
};

// Reads the line starting at pos and moves pos past its line end; nothing
// once the text is used up (a list's final line break opens no line).
std::optional<ListLine> NextListLine(std::string_view text, std::size_t& pos,
                                     char decimalSeparator);

// A taken point as the list holds it: its data values.
struct ListPoint {
  double x = 0;
  double y = 0;
};

struct ListPair {
  ListPoint first;
  ListPoint second;
  std::size_t index = 0;  // which pair of the statistics, from 0
};

// The points of a list text, read once per change of the text, so moving a
// bar only places them anew.
struct ListPoints {
  std::vector<ListPoint> points;  // the lines that are points, in order
  std::vector<ListPair> pairs;    // the pairs of four numbers, in order
};

// The points are the lines that are points, so hand edits count; the pairs
// are the ones the statistics measure whose four fields all read. One pass
// over the text for each.
ListPoints ReadListPoints(std::string_view list, char decimalSeparator);

}  // namespace mnx
