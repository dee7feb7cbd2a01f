#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

// Writes bytes to the file name in dir and returns its path; a file that
// cannot be written ends the test run, since every check after it would
// test nothing.
inline QString WrittenFile(const QTemporaryDir& dir, const QString& name,
                           const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
      !file.commit()) {
    qFatal("cannot write %s", qPrintable(path));
  }
  return path;
}
