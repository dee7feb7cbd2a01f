#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mnx {

// A line of our own after the statistics block: its tag (ending in a colon)
// and its value. A reader that stops at the block's end never sees it, so
// what we add there leaves the file readable by any reader of the format.
struct ProjectExtra {
  std::string tag;
  std::string value;
  bool operator==(const ProjectExtra&) const = default;
};
using ProjectExtras = std::vector<ProjectExtra>;

// The value of the first extra line with this tag, if any.
std::optional<std::string_view> ExtraValue(const ProjectExtras& extras,
                                           std::string_view tag);

// A field as it is written: the value itself.
template <class T>
using Plain = T;

// The four measures of a window or bar, twips.
template <template <class> class Field>
struct MeasureFields {
  Field<float> left;
  Field<float> top;
  Field<float> width;
  Field<float> height;
};

// Everything a project file holds. With Plain it is what the writer takes,
// with std::optional what the reader gives: a field without a value was
// missing from the file or did not convert.
template <template <class> class Field>
struct ProjectFields {
  // The picture's file name with extension, in the bytes that name the file
  // (read back as it stands: a name that is not UTF-8 still finds its file).
  Field<std::string> bild;
  Field<int> windowState;  // 0 normal, 1 minimised, 2 maximised
  MeasureFields<Field> window;
  MeasureFields<Field> xAchse;
  MeasureFields<Field> xTick;
  MeasureFields<Field> yAchse;
  MeasureFields<Field> yTick;
  Field<std::string> startX;
  Field<std::string> startY;
  Field<std::string> endeX;
  Field<std::string> endeY;
  Field<bool> logX;
  Field<bool> logY;
  Field<std::string> formatX;
  Field<std::string> formatY;
  Field<std::string> achsendicke;
  Field<std::string> achsenfarbe;
  Field<std::string> mausCursorBild;
  Field<std::string> mausCursorAchsen;
  Field<bool> bildStrecken;
  Field<std::string> txtErg;  // the point list
  Field<std::string> txtAvg;  // the statistics
  // Written only when there is something to keep, so a project without
  // them is the same file as ever.
  ProjectExtras extras;
};

using ProjectValues = ProjectFields<Plain>;
using ProjectReading = ProjectFields<std::optional>;

// The largest measure, in twips, that a window or bar can take.
inline constexpr float kMaxMeasureTwips = 1e7f;

// The file's text: 35 tagged lines, then the list and the statistics blocks,
// then the extra lines, every line ending in CR LF. Measures carry the regional
// decimalSeparator. A line of a block that equals the block's end line is
// written with a trailing blank, so that it reads back as a line of the block;
// a field value holding its own tag is written so that the reader, which takes
// the tag out wherever it stands, gives the value back whole.
std::string ProjectFileText(const ProjectValues& values, char decimalSeparator);

// Reads a project file's bytes. Lines are taken by position whatever tag
// they carry, and each loses every occurrence of its own tag. Each line is
// text on its own (UTF-8, or else Windows-1252), so one line in another
// encoding cannot bend the rest. Measures are read with "." or "," as
// decimal separator; a measure that is not finite or lies beyond
// kMaxMeasureTwips gives no value. A block is read when its start line is
// there, up to its end line or the end of the text. Extra lines are read
// only after the statistics block's end line: each line holding a colon
// gives its tag (up to the first colon, included) and its value (the rest).
ProjectReading ReadProjectFile(std::string_view bytes);

}  // namespace mnx
