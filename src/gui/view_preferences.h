#pragma once

#include <QString>

#include "view/view_options.h"

namespace mnx {

// The view options in the user's configuration folder. A value that is
// missing or not of its kind keeps its default.
ViewOptions LoadViewOptions();
void SaveViewOptions(const ViewOptions& options);

// The folder the open dialog last opened a file from; empty when none is
// kept.
QString LoadLastOpenFolder();
void SaveLastOpenFolder(const QString& folder);

}  // namespace mnx
