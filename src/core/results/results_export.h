#pragma once

#include <string>
#include <string_view>

#include "results/results_table.h"

namespace mnx {

enum class ExportFormat {
  Csv,  // comma separated, "." as decimal separator
  Tsv,  // tab separated, the regional decimal separator
};

// The header of a column in an exported file: the same English word in
// every language, so scripts can rely on it.
std::string_view ExportColumnName(ResultsKind kind, ResultsColumn column);

// The note of a row in an exported file, in English.
std::string_view ExportNote(RowNote note);

// The table as a file's text: a header line, then one line per row, each
// ending in CR LF, UTF-8. CSV has "." as decimal separator and quotes a
// field holding a comma, a quote or a line break (a quote doubled inside);
// TSV has decimalSeparator and turns a tab or line break inside a field
// into a blank, so every line keeps its columns.
std::string ExportText(const ResultsTable& table, ExportFormat format,
                       char decimalSeparator);

}  // namespace mnx
