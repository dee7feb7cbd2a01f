#pragma once

#include <optional>
#include <string>

#include "i18n/language_choice.h"
#include "platform.h"
#include "results/results_export.h"
#include "view_preferences.h"

class QWidget;

namespace mnx {

// The save dialogs of the results: the table's file and the histogram's
// picture. Each offers its formats as the dialog's file types and proposes
// the name of the picture (a path, may be empty) with the chosen type's
// extension, in the folder of the last export, else the picture's, else the
// home folder. It remembers the folder and (for the table) the format
// chosen in preferences. A name typed without an extension takes the chosen
// type's.

struct ExportTarget {
  std::string path;  // the file system's bytes
  ExportFormat format = ExportFormat::Csv;
};

std::optional<ExportTarget> AskExportTarget(QWidget* parent,
                                            const Localisation& sprache,
                                            const QString& picture,
                                            ResultsPreferences& preferences);

enum class PictureFormat { Png, Svg };

struct HistogramTarget {
  std::string path;
  PictureFormat format = PictureFormat::Png;
};

std::optional<HistogramTarget> AskHistogramTarget(
    QWidget* parent, const Localisation& sprache, const QString& picture,
    ResultsPreferences& preferences);

// Writes bytes to a file the user chose, replacing it only by a complete
// new one; on failure a message names the file and the reason. True when
// written.
bool WriteChosenFile(Platform& platform, const Localisation& sprache,
                     const Message& failure, const std::string& bytes,
                     const std::string& path);

}  // namespace mnx
