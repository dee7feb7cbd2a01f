#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "measure/point_list.h"

namespace mnx {

// The single measurements behind the point list and its statistics, as a
// table. It is computed from the list text by the rules the marks and the
// statistics read it with, so it shows exactly what they count, and a part
// of the list they leave out is shown as left out, never dropped.

enum class ResultsKind {
  Points,  // one row per line: the points of a chart
  Pairs,   // one row per measured pair, as the statistics take them
};

enum class ResultsColumn {
  Number,  // the point's or pair's number, from 1; empty on a skipped row
  X,
  Y,
  X1,
  Y1,
  X2,
  Y2,
  Dx,
  Dy,
  DyCompensated,  // dy stretched by the tilt factor
  Length,
  Note,  // why the statistics leave the row, or part of it, out
};

// What the statistics (or the marks, for points) make of a row.
enum class RowNote {
  None,
  NotAPoint,     // a line that does not read as two numbers
  DxSkipped,     // x1 or x2 is no number: no dx, the length takes dx as 0
  DySkipped,     // y1 or y2 is no number: no dy, the length takes dy as 0
  DxDySkipped,   // both
  NoPartner,     // a last point without a second one
  NoFinalBreak,  // a last pair whose final line break was removed
};

class ResultsTable {
 public:
  ResultsTable() = default;

  // Reads list with the regional decimalSeparator it is written with. With
  // a tilt factor, the pairs table has a column of compensated dy.
  ResultsTable(ResultsKind kind, std::string list, char decimalSeparator,
               std::optional<double> tiltFactor = std::nullopt);

  ResultsKind kind() const { return kind_; }
  std::span<const ResultsColumn> columns() const { return columns_; }
  std::size_t rowCount() const { return rows_.size(); }

  RowNote note(std::size_t row) const { return rows_[row].note; }
  // The point's or pair's number, from 1; 0 for a row left out.
  std::size_t number(std::size_t row) const { return rows_[row].number; }

  // The text of a cell. The list's own fields stand as typed; a number among
  // them and every computed value are written with outSeparator as decimal
  // separator. Computed values take the general form ("#NUM" when they
  // cannot be written); dx and dy are rounded to the decimals their fields
  // are typed with, which is all a difference of them has. The note column
  // is empty here: its words are the caller's.
  std::string Cell(std::size_t row, std::size_t column,
                   char outSeparator) const;

  // The lengths the statistics average, one per numbered pair, in order.
  const std::vector<std::optional<double>>& lengths() const { return lengths_; }

 private:
  struct Row {
    std::size_t begin = 0;  // where its line or first field starts
    std::size_t number = 0;
    RowNote note = RowNote::None;
  };
  void ReadPoints();
  void ReadPairs();
  std::string PointCell(const Row& row, ResultsColumn column,
                        char outSeparator) const;
  std::string PairCell(const Row& row, ResultsColumn column,
                       char outSeparator) const;

  ResultsKind kind_ = ResultsKind::Points;
  std::string list_;
  char separator_ = '.';
  std::optional<double> tiltFactor_;
  std::vector<ResultsColumn> columns_;
  std::vector<Row> rows_;
  std::vector<std::optional<double>> lengths_;
};

// The table of the list on screen: with the tilt compensation on and an
// angle that gives a factor, the pairs carry their compensated dy.
ResultsTable ResultsOf(ResultsKind kind, const PointList& list,
                       const TiltCompensation& tilt, char decimalSeparator);

// A number field of the list as typed, with outSeparator for its decimal
// separator: blanks around it and group separators go. The text must read
// as a number by decimalSeparator.
std::string NumberAsTyped(std::string_view field, char decimalSeparator,
                          char outSeparator);

}  // namespace mnx
