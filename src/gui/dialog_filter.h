#pragma once

#include <QString>

namespace mnx {

// Turns a filter of alternating descriptions and pattern lists separated by
// "|" ("Pictures|*.bmp;*.jpg|all Files |*.*|") into the toolkit's form
// ("Pictures (*.bmp *.jpg);;all Files  (*.*)").
QString ToQtFilter(const QString& pipeFilter);

}  // namespace mnx
