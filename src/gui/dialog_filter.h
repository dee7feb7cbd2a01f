#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace mnx {

// Turns a filter of alternating descriptions and pattern lists separated by
// "|" ("Pictures|*.bmp;*.jpg|all Files |*|") into the toolkit's form
// ("Pictures (*.bmp *.jpg);;all Files  (*)").
QString ToQtFilter(const QString& pipeFilter);

// The open dialog's filter in "|" form: under "Pictures" a pattern for every
// format in pictureFormats (as the picture loader names them), in both
// spellings where an extension has two, and for projects; under
// "all Files " every file, with or without an extension.
QString OpenFilter(const QList<QByteArray>& pictureFormats);

}  // namespace mnx
