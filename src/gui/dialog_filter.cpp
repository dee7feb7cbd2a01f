#include "dialog_filter.h"

#include <QStringList>

namespace mnx {

QString ToQtFilter(const QString& pipeFilter) {
  const QStringList parts = pipeFilter.split('|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    entries << QStringLiteral("%1 (%2)").arg(parts[i], patterns.trimmed());
  }
  return entries.join(QStringLiteral(";;"));
}

}  // namespace mnx
