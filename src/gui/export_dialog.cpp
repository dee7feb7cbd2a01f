/*
 * Builds the results' save dialogs on one helper, AskSavePath. It sets the filters, default
 * suffix, start folder and proposed name, then returns the path and the index of the filter
 * chosen. AskExportTarget and AskHistogramTarget turn that index into their formats: index 1 gives
 * TSV or SVG, anything else CSV or PNG. Preferences change only when the user accepts.
 * WriteChosenFile then writes the bytes and shows a warning on failure.
 */
#include "export_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "documents/file_io.h"
#include "file_names.h"
#include "results/results_texts.h"

namespace mnx {

namespace {

QString Word(const Localisation& sprache, const Message& message) {
  return QString::fromStdString(MessageText(sprache, message));
}

// Asks for a file to save with one type per filter; the index of the type
// chosen, and the path, or nothing when the user cancels.
std::optional<std::pair<QString, int>> AskSavePath(
    QWidget* parent, const QString& title, const QStringList& filters,
    const QStringList& suffixes, int chosen, const QString& picture,
    ResultsPreferences& preferences) {
  QFileDialog dialog(parent, title);
  dialog.setObjectName("saveDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  // chosen indexes both filters and suffixes, so the two lists must be in the same order; value()
  // gives an empty string for an index out of range.
  dialog.selectNameFilter(filters.value(chosen));
  dialog.setDefaultSuffix(suffixes.value(chosen));
  // Keeps the default suffix in step with the type picked, so "data" typed under the second filter
  // gets that filter's suffix.
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&](const QString& filter) {
        dialog.setDefaultSuffix(suffixes.value(filters.indexOf(filter)));
      });
  const QFileInfo pictureFile(picture);
  QString folder = preferences.folder;
  // A remembered folder that no longer exists falls back to the picture's folder, or to home when
  // there is no picture.
  if (folder.isEmpty() || !QDir(folder).exists()) {
    folder = picture.isEmpty() ? QDir::homePath() : pictureFile.absolutePath();
  }
  dialog.setDirectory(folder);
  const QString name = picture.isEmpty() ? QStringLiteral("results")
                                         : pictureFile.completeBaseName();
  dialog.selectFile(name + "." + suffixes.value(chosen));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  const QString path = dialog.selectedFiles().constFirst();
  preferences.folder = QFileInfo(path).absolutePath();
  // indexOf gives -1 for a filter that is not listed; max then makes it the first type.
  const int type =
      static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
  return std::pair{path, std::max(0, type)};
}

}  // namespace

std::optional<ExportTarget> AskExportTarget(QWidget* parent,
                                            const Localisation& sprache,
                                            const QString& picture,
                                            ResultsPreferences& preferences) {
  // Only a remembered TSV preselects the second filter.
  const int chosen = preferences.format == ExportFormat::Tsv ? 1 : 0;
  const auto answer =
      AskSavePath(parent, Word(sprache, kExportTitle),
                  {Word(sprache, kCsvFilter), Word(sprache, kTsvFilter)},
                  {"csv", "tsv"}, chosen, picture, preferences);
  if (!answer) return std::nullopt;
  preferences.format =
      answer->second == 1 ? ExportFormat::Tsv : ExportFormat::Csv;
  return ExportTarget{FileNameBytes(answer->first), preferences.format};
}

std::optional<HistogramTarget> AskHistogramTarget(
    QWidget* parent, const Localisation& sprache, const QString& picture,
    ResultsPreferences& preferences) {
  const auto answer =
      AskSavePath(parent, Word(sprache, kHistogramTitle),
                  {Word(sprache, kPngFilter), Word(sprache, kSvgFilter)},
                  {"png", "svg"}, 0, picture, preferences);
  if (!answer) return std::nullopt;
  return HistogramTarget{
      FileNameBytes(answer->first),
      answer->second == 1 ? PictureFormat::Svg : PictureFormat::Png};
}

bool WriteChosenFile(Platform& platform, const Localisation& sprache,
                     const Message& failure, const std::string& bytes,
                     const std::string& path) {
  // DateiSchreiben gives nothing on success and a reason text on failure.
  const std::optional<std::string> reason = DateiSchreiben(bytes, path);
  if (!reason) return true;
  platform.ShowMessage(
      MessageText(sprache, failure) + "\n" + path + "\n\n" + *reason,
      "Mensurix", MessageIcon::Warning);
  return false;
}

}  // namespace mnx
