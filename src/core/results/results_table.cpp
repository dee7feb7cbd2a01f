/*
 * Builds the results table from the list text. The constructor picks the columns by kind and reads
 * the rows with ReadPoints or ReadPairs. A row keeps only the offset where it starts in list_, its
 * number and a note, and pairs also keep their length. Cell works on demand: it reads the row
 * again from list_ at that offset with the same readers, then writes the typed fields or the
 * computed dx, dy, compensated dy and length. TypedDifference rounds differences to the typed
 * decimals, and ResultsOf builds a table from a PointList.
 */
#include "results/results_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "measure/list_reader.h"
#include "measure/number_format.h"
#include "measure/regional_number.h"
#include "measure/statistics.h"

namespace mnx {

namespace {

// A pair row's fields: the list's four fields of it, or of what is left at
// the list's end, as many as there are.
struct PairRowFields {
  // Each field's text as it stands in the list, parsed in the same position as value below.
  std::array<std::string_view, 4> text;
  // Each field's number, or empty when the field does not read as a number.
  std::array<std::optional<double>, 4> value;
};

// A computed value, in the general form the program writes numbers in when
// no pattern is given.
std::string Computed(const std::optional<double>& value, char outSeparator) {
  if (!value) return {};
  return FormatNumber(*value, "", outSeparator);
}

// A field of the list: a number as typed, anything else as it stands.
std::string Field(std::string_view text, const std::optional<double>& value,
                  char decimalSeparator, char outSeparator) {
  // A field that is no number is shown exactly as typed.
  if (!value) return std::string(text);
  return NumberAsTyped(text, decimalSeparator, outSeparator);
}

// The decimals a number field is typed with: the digits after its decimal
// separator, less its exponent ("1.25" 2, "1.25E-03" 5, "12E+03" none).
int TypedDecimals(std::string_view field, char decimalSeparator) {
  int decimals = 0;
  bool fraction = false;
  std::size_t at = 0;
  // Scanning stops at the first 'e' or 'E', and only digits after the decimal separator count. For
  // "1.25E-03" the scan stops at index 4 with 2 decimals.
  for (; at < field.size() && field[at] != 'e' && field[at] != 'E'; ++at) {
    if (field[at] == decimalSeparator) fraction = true;
    if (fraction && field[at] >= '0' && field[at] <= '9') ++decimals;
  }
  if (at < field.size()) {
    // The field reads as a number, so a whole exponent follows.
    const std::optional<double> exponent =
        ParseRegional(field.substr(at + 1), '.');
    // The exponent shifts the decimal places: 2 - (-3) = 5 for "1.25E-03", and 0 - 3 for "12E+03",
    // which the max then lifts to 0. The clamp keeps the cast to int within range.
    if (exponent)
      decimals -= static_cast<int>(std::clamp(*exponent, -400.0, 400.0));
  }
  return std::max(decimals, 0);
}

// A difference of two typed numbers has no more decimals than they have:
// rounding to them takes off what the binary arithmetic adds ("0.3 - 0.1"
// is 0.2, not 0.19999999999999998).
std::optional<double> TypedDifference(const std::optional<double>& d,
                                      std::string_view from,
                                      std::string_view to,
                                      char decimalSeparator) {
  if (!d) return d;
  const int decimals = std::max(TypedDecimals(from, decimalSeparator),
                                TypedDecimals(to, decimalSeparator));
  // For "0.3" and "0.1", decimals is 1 and scale is 10. 0.19999999999999998 * 10 rounds to 2, and
  // 2 / 10 gives 0.2.
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(*d * scale) / scale;
  // With hundreds of decimals, scale becomes infinite and rounded becomes NaN. In that case the
  // unrounded difference is kept.
  return std::isfinite(rounded) ? rounded : *d;
}

// Chooses the note from which of the two differences could not be formed.
RowNote PairNote(const PairDistance& d) {
  if (!d.dx && !d.dy) return RowNote::DxDySkipped;
  if (!d.dx) return RowNote::DxSkipped;
  if (!d.dy) return RowNote::DySkipped;
  return RowNote::None;
}

}  // namespace

std::string NumberAsTyped(std::string_view field, char decimalSeparator,
                          char outSeparator) {
  // The group separator is whichever of '.' and ',' is not the decimal separator. For any other
  // decimal character it is ','. With ',' as decimal and '.' as out, "1.234,5" becomes "1234.5".
  const char group = decimalSeparator == ',' ? '.' : ',';
  std::string out;
  out.reserve(field.size());
  for (const char c : field) {
    if (c == ' ' || c == '\t' || c == group) continue;
    out += c == decimalSeparator ? outSeparator : c;
  }
  return out;
}

// The column order is fixed per kind. With a tilt factor, DyCompensated sits between Dy and
// Length, which shifts the indexes of the later columns.
ResultsTable::ResultsTable(ResultsKind kind, std::string list,
                           char decimalSeparator,
                           std::optional<double> tiltFactor)
    : kind_(kind),
      list_(std::move(list)),
      separator_(decimalSeparator),
      tiltFactor_(tiltFactor) {
  using enum ResultsColumn;
  if (kind_ == ResultsKind::Points) {
    columns_ = {Number, X, Y, Note};
    ReadPoints();
    return;
  }
  columns_ = {Number, X1, Y1, X2, Y2, Dx, Dy};
  if (tiltFactor_) columns_.push_back(DyCompensated);
  columns_.insert(columns_.end(), {Length, Note});
  ReadPairs();
}

void ResultsTable::ReadPoints() {
  std::size_t pos = 0;
  std::size_t number = 0;
  for (;;) {
    // The start offset is taken before NextListLine advances pos, so PointCell can read the same
    // line again.
    const std::size_t begin = pos;
    const std::optional<ListLine> line = NextListLine(list_, pos, separator_);
    if (!line) break;
    if (line->IsPoint()) {
      // Only lines that read as points get numbers, counting from 1. Skipped lines get 0.
      rows_.push_back({begin, ++number, RowNote::None});
    } else {
      rows_.push_back({begin, 0, RowNote::NotAPoint});
    }
  }
}

void ResultsTable::ReadPairs() {
  std::size_t pos = 0;
  for (;;) {
    const std::size_t begin = pos;
    const std::optional<ListPairFields> pair =
        NextListPair(list_, pos, separator_);
    if (!pair) break;
    const PairDistance d = MeasurePair(*pair);
    lengths_.push_back(d.length);
    // The number is the count of lengths after the push, so pairs are numbered from 1 and pair n's
    // length is lengths_[n - 1].
    rows_.push_back({begin, lengths_.size(), PairNote(d)});
  }
  // What no pair takes: nothing but empty fields, or a last point without
  // a partner, or a whole pair that lacks only the break after it.
  const std::size_t rest = pos;
  std::size_t fields = 0;
  bool filled = false;
  bool lastFilled = false;
  // Reads the fields that no pair took, until one is not followed by a separator. It counts them
  // and records whether any of them, and the last one, holds text.
  for (bool more = pos < list_.size(); more;) {
    const ListField field = NextListField(list_, pos);
    ++fields;
    filled = filled || !field.text.empty();
    lastFilled = !field.text.empty();
    more = field.separated;
  }
  // A tail of nothing but empty fields gets no row.
  if (!filled) return;
  // Exactly four fields with the last one filled is a whole pair that lacks only its final break.
  // Anything else, for example two fields, is a point without a partner.
  rows_.push_back(
      {rest, 0,
       fields == 4 && lastFilled ? RowNote::NoFinalBreak : RowNote::NoPartner});
}

std::string ResultsTable::Cell(std::size_t row, std::size_t column,
                               char outSeparator) const {
  const ResultsColumn c = columns_[column];
  const Row& r = rows_[row];
  if (c == ResultsColumn::Note) return {};
  if (c == ResultsColumn::Number) {
    // Rows that were left out have number 0, so their number cell stays empty.
    return r.number == 0 ? std::string() : std::to_string(r.number);
  }
  return kind_ == ResultsKind::Points ? PointCell(r, c, outSeparator)
                                      : PairCell(r, c, outSeparator);
}

std::string ResultsTable::PointCell(const Row& row, ResultsColumn column,
                                    char outSeparator) const {
  std::size_t pos = row.begin;
  // The offset is one where NextListLine returned a line during ReadPoints, and list_ is not
  // changed afterwards, so the line reads again.
  const ListLine line = *NextListLine(list_, pos, separator_);
  if (column == ResultsColumn::X) {
    return Field(line.x, line.vx, separator_, outSeparator);
  }
  // Every column other than X gives y, since Cell has already handled Number and Note.
  return Field(line.y, line.vy, separator_, outSeparator);
}

std::string ResultsTable::PairCell(const Row& row, ResultsColumn column,
                                   char outSeparator) const {
  PairRowFields f;
  std::optional<PairDistance> d;
  std::size_t pos = row.begin;
  // A numbered row is a pair read in ReadPairs, so it is read and measured again.
  if (row.number != 0) {
    const ListPairFields pair = *NextListPair(list_, pos, separator_);
    f.text = pair.text;
    f.value = {pair.x1, pair.y1, pair.x2, pair.y2};
    d = MeasurePair(pair);
  } else {
    // A left-over row reads up to four fields, stopping at the list's end. It leaves d empty, so
    // only its x1 to y2 cells get text.
    for (std::size_t i = 0; i < f.text.size() && pos < list_.size(); ++i) {
      f.text[i] = NextListField(list_, pos).text;
      f.value[i] = ParseRegional(f.text[i], separator_);
    }
  }
  const auto field = [&](std::size_t i) {
    return Field(f.text[i], f.value[i], separator_, outSeparator);
  };
  switch (column) {
    case ResultsColumn::X1:
      return field(0);
    case ResultsColumn::Y1:
      return field(1);
    case ResultsColumn::X2:
      return field(2);
    case ResultsColumn::Y2:
      return field(3);
    default:
      break;
  }
  if (!d) return {};
  // dy is rounded to the decimals of y1 and y2 (fields 1 and 3). The compensated column stretches
  // this rounded value.
  const std::optional<double> dy =
      TypedDifference(d->dy, f.text[1], f.text[3], separator_);
  switch (column) {
    case ResultsColumn::Dx:
      return Computed(TypedDifference(d->dx, f.text[0], f.text[2], separator_),
                      outSeparator);
    case ResultsColumn::Dy:
      return Computed(dy, outSeparator);
    case ResultsColumn::DyCompensated:
      if (!dy || !tiltFactor_) return {};
      return Computed(*dy * *tiltFactor_, outSeparator);
    case ResultsColumn::Length:
      // The length is written as measured, without rounding to typed decimals.
      return Computed(d->length, outSeparator);
    default:
      return {};
  }
}

ResultsTable ResultsOf(ResultsKind kind, const PointList& list,
                       const TiltCompensation& tilt, char decimalSeparator) {
  std::optional<double> factor;
  // A factor is computed only when tilt.semModus is set. Otherwise the pairs table has no
  // compensated dy column.
  if (tilt.semModus) factor = TiltFactor(tilt.txtWinkel);
  return ResultsTable(kind, list.txtErg, decimalSeparator, factor);
}

}  // namespace mnx
