/*
 * Converts paths between Qt text and the byte strings the core keeps, using the toolkit's file
 * name encoding.
 */
#include "file_names.h"

#include <QByteArray>
#include <QFile>

namespace mnx {

std::string FileNameBytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString ShownFileName(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::optional<std::string> DroppedFileBytes(const QUrl& url) {
  if (!url.isLocalFile()) return std::nullopt;
  // A file on another host keeps the toolkit's own form of its name.
  if (!url.host().isEmpty()) return FileNameBytes(url.toLocalFile());
  // Escapes decode straight to bytes, so "%E9" becomes the single byte 0xE9 whatever the locale.
  const QByteArray escaped = url.path(QUrl::FullyEncoded).toLatin1();
  return QByteArray::fromPercentEncoding(escaped).toStdString();
}

std::string CommandLinePath(int argc, char** argv) {
  std::string path;
  // An unquoted path with spaces that the shell split into several arguments is joined again; runs
  // of blanks become one.
  for (int i = 1; i < argc; ++i) {
    if (i > 1) path += ' ';
    path += argv[i];
  }
  return path;
}

}  // namespace mnx
