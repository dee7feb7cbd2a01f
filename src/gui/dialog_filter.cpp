/*
 * Converts the "|" filter form into the toolkit's and builds the open dialog's filter from the
 * picture loader's format names.
 */
#include "dialog_filter.h"

#include <QStringList>

namespace mnx {

namespace {

// Extensions written two ways; a file of either kind is the same format.
constexpr const char* kSpellings[][2] = {{"jpg", "jpeg"}, {"tif", "tiff"}};

}  // namespace

QString ToQtFilter(const QString& pipeFilter) {
  const QStringList parts = pipeFilter.split('|');
  QStringList entries;
  // Pieces are taken in pairs, and an unpaired last piece is dropped: "A|*.a|" splits into "A",
  // "*.a", "" and gives one entry.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    entries << QStringLiteral("%1 (%2)").arg(parts[i], patterns.trimmed());
  }
  return entries.join(QStringLiteral(";;"));
}

QString OpenFilter(const QList<QByteArray>& pictureFormats) {
  QStringList extensions;
  for (const QByteArray& format : pictureFormats) {
    extensions << QString::fromLatin1(format).toLower();
  }
  // Each spelling adds its partner, so "jpg" alone also gives "jpeg"; when both were already
  // present, removeDuplicates drops the extra copies.
  for (const auto& [one, other] : kSpellings) {
    if (extensions.contains(one)) extensions << other;
    if (extensions.contains(other)) extensions << one;
  }
  extensions.sort();
  extensions.removeDuplicates();
  // Appended after the sort, so the project pattern always ends the list.
  extensions << QStringLiteral("mnx");
  QStringList patterns;
  for (const QString& extension : extensions) patterns << "*." + extension;
  return "Pictures|" + patterns.join(';') + "|all Files |*|";
}

}  // namespace mnx
