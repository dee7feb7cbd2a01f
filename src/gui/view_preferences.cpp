/*
 * Keeps the view options, the results preferences and the last open folder in an INI file of the
 * user's configuration scope, opening a new QSettings for every load and save. Each loader starts
 * from the defaults of its struct and replaces a value only when the stored entry is recognised,
 * so a missing or garbled entry keeps the default. Each saver writes every field of its group.
 */
#include "view_preferences.h"

#include <QSettings>

namespace mnx {

namespace {

constexpr const char* kMagnifier = "view/magnifier";
constexpr const char* kMagnification = "view/magnification";
constexpr const char* kShowMarks = "view/showMarks";
constexpr const char* kLastOpenFolder = "files/lastOpenFolder";

// Only the exact texts "true" and "false" count; a missing key reads as an empty string and, like
// "1" or "yes", gives fallback.
bool ReadFlag(QSettings& settings, const char* key, bool fallback) {
  const QString text = settings.value(key).toString();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return fallback;
}

// In the program's folder of the user's configuration, beside the settings
// file and the association store.
QSettings UserSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "mensurix",
                   "Mensurix");
}

}  // namespace

ViewOptions LoadViewOptions() {
  QSettings settings = UserSettings();
  ViewOptions options;
  options.magnifier = ReadFlag(settings, kMagnifier, options.magnifier);
  options.showMarks = ReadFlag(settings, kShowMarks, options.showMarks);
  bool ok = false;
  // A missing or non-numeric entry leaves ok false and keeps the default; a stored number is
  // passed through ValidMagnification before use.
  const int stored = settings.value(kMagnification).toInt(&ok);
  if (ok) options.magnification = ValidMagnification(stored);
  return options;
}

void SaveViewOptions(const ViewOptions& options) {
  QSettings settings = UserSettings();
  settings.setValue(kMagnifier, options.magnifier);
  settings.setValue(kMagnification, options.magnification);
  settings.setValue(kShowMarks, options.showMarks);
}

namespace {

constexpr const char* kResultsTable = "results/table";
constexpr const char* kExportFormat = "results/format";
constexpr const char* kExportFolder = "results/folder";

}  // namespace

ResultsPreferences LoadResultsPreferences() {
  QSettings settings = UserSettings();
  ResultsPreferences p;
  // Any text other than "pairs", including none, keeps Points; the format likewise stays Csv
  // unless it reads "tsv".
  if (settings.value(kResultsTable).toString() == QLatin1String("pairs")) {
    p.table = ResultsKind::Pairs;
  }
  if (settings.value(kExportFormat).toString() == QLatin1String("tsv")) {
    p.format = ExportFormat::Tsv;
  }
  p.folder = settings.value(kExportFolder).toString();
  return p;
}

void SaveResultsPreferences(const ResultsPreferences& p) {
  QSettings settings = UserSettings();
  // Writes the same words the loader matches, so a saved choice reads back.
  settings.setValue(kResultsTable,
                    p.table == ResultsKind::Pairs ? "pairs" : "points");
  settings.setValue(kExportFormat,
                    p.format == ExportFormat::Tsv ? "tsv" : "csv");
  settings.setValue(kExportFolder, p.folder);
}

QString LoadLastOpenFolder() {
  return UserSettings().value(kLastOpenFolder).toString();
}

void SaveLastOpenFolder(const QString& folder) {
  UserSettings().setValue(kLastOpenFolder, folder);
}

}  // namespace mnx
