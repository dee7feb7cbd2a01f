#pragma once

#include <QString>

#include "results/results_export.h"
#include "results/results_table.h"
#include "view/view_options.h"

namespace mnx {

// The view options in the user's configuration folder. A value that is
// missing or not of its kind keeps its default.
ViewOptions LoadViewOptions();
void SaveViewOptions(const ViewOptions& options);

// The results: the table shown (and exported), the export's file format and
// the folder of the last export or saved histogram.
struct ResultsPreferences {
  ResultsKind table = ResultsKind::Points;
  ExportFormat format = ExportFormat::Csv;
  QString folder;  // empty: none yet
};
ResultsPreferences LoadResultsPreferences();
void SaveResultsPreferences(const ResultsPreferences& preferences);
// The folder the open dialog last opened a file from; empty when none is
// kept.
QString LoadLastOpenFolder();
void SaveLastOpenFolder(const QString& folder);

}  // namespace mnx
