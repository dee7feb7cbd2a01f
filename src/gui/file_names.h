#pragma once

#include <QString>
#include <QUrl>
#include <optional>
#include <string>

namespace mnx {

// Paths cross between the toolkit's text and the core here. The core keeps
// a path in the file system's own bytes, so a name that is not valid in the
// locale's encoding (a Latin-1 name from an old disk) still opens, and the
// project lands beside its picture under the picture's own name.

// The bytes that name the file the text names.
std::string FileNameBytes(const QString& path);

// A path's bytes as text to show; bytes the locale cannot read show as
// replacement characters.
QString ShownFileName(const std::string& path);

// The bytes of the local file a dropped URL names. Its escapes are decoded
// to bytes, not to text, so a name in another encoding survives. Nothing
// for a URL that names no local file.
std::optional<std::string> DroppedFileBytes(const QUrl& url);

// The arguments after the program's name joined by blanks into one path,
// in the bytes the system gave them.
std::string CommandLinePath(int argc, char** argv);

}  // namespace mnx
