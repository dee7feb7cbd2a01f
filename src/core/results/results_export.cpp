/*
 * Writes a ResultsTable as CSV or TSV text. The header and the notes come from the built-in
 * English texts, so they read the same in every language. ExportText writes the header from the
 * table's own column list, then one line per row. It takes the note column from ExportNote and
 * every other cell from ResultsTable::Cell, which writes numbers with the chosen decimal
 * character.
 */
#include "results/results_export.h"

#include "results/results_texts.h"

namespace mnx {

namespace {

// A field is quoted only when it holds a comma, a quote, CR or LF. For example, a"b becomes "a""b"
// and 1,5 becomes "1,5", while 2.5 stays bare.
void AppendCsvField(std::string& out, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// TSV has no quoting, so each tab, CR or LF becomes a blank. For example, "a<tab>b" is written as
// "a b", and the line keeps its column count.
void AppendTsvField(std::string& out, std::string_view field) {
  for (const char c : field) {
    out += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
  }
}

}  // namespace

std::string_view ExportColumnName(ResultsKind kind, ResultsColumn column) {
  switch (column) {
    case ResultsColumn::Number:
      return kind == ResultsKind::Points ? kPointHeader.builtIn
                                         : kPairHeader.builtIn;
    case ResultsColumn::X:
      return "x";
    case ResultsColumn::Y:
      return "y";
    case ResultsColumn::X1:
      return "x1";
    case ResultsColumn::Y1:
      return "y1";
    case ResultsColumn::X2:
      return "x2";
    case ResultsColumn::Y2:
      return "y2";
    case ResultsColumn::Dx:
      return "dx";
    case ResultsColumn::Dy:
      return "dy";
    case ResultsColumn::DyCompensated:
      return kDyCompensatedHeader.builtIn;
    case ResultsColumn::Length:
      return kLengthHeader.builtIn;
    case ResultsColumn::Note:
      return kNoteHeader.builtIn;
  }
  return {};
}

std::string_view ExportNote(RowNote note) {
  switch (note) {
    case RowNote::None:
      return {};
    case RowNote::NotAPoint:
      return kNotAPointNote.builtIn;
    case RowNote::DxSkipped:
      return kDxSkippedNote.builtIn;
    case RowNote::DySkipped:
      return kDySkippedNote.builtIn;
    case RowNote::DxDySkipped:
      return kDxDySkippedNote.builtIn;
    case RowNote::NoPartner:
      return kNoPartnerNote.builtIn;
    case RowNote::NoFinalBreak:
      return kNoFinalBreakNote.builtIn;
  }
  return {};
}

std::string ExportText(const ResultsTable& table, ExportFormat format,
                       char decimalSeparator) {
  const bool csv = format == ExportFormat::Csv;
  const char separator = csv ? ',' : '\t';
  // In CSV the decimal character is always '.', because ',' already separates the fields there.
  const char decimal = csv ? '.' : decimalSeparator;
  const auto append = [csv](std::string& out, std::string_view field) {
    csv ? AppendCsvField(out, field) : AppendTsvField(out, field);
  };
  // Columns are taken from the table rather than assumed, because a pairs table has the dy
  // compensated column only when it was built with a tilt factor.
  const std::span<const ResultsColumn> columns = table.columns();
  std::string out;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (c > 0) out += separator;
    append(out, ExportColumnName(table.kind(), columns[c]));
  }
  out += "\r\n";
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (c > 0) out += separator;
      // Cell leaves the note column empty, so the note's English words are looked up here.
      if (columns[c] == ResultsColumn::Note) {
        append(out, ExportNote(table.note(row)));
      } else {
        append(out, table.Cell(row, c, decimal));
      }
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace mnx
