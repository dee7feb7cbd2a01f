#pragma once

#include <QString>
#include <string>

#include "shell/desktop_files.h"
#include "shell/file_association.h"
#include "shell/registry_store.h"

class QWidget;

namespace mnx {

// The store of file-type associations in the user's configuration folder
// ($XDG_CONFIG_HOME, normally ~/.config).
RegistryStore UserRegistryStore();

// The user's data folder ($XDG_DATA_HOME, normally ~/.local/share) and a
// runner that starts the desktop's refresh tools, without a shell, when they
// are installed.
DesktopSide UserDesktopSide();

// This program's folder, without a trailing separator.
std::string ProgramFolder();

// Checks the project file association at start-up and, when it had to be
// written, tells the user in the "Installation" box with the text
// meldungLaden gives.
void AssociateProjectFiles(QWidget* parent, const TextLookup& meldungLaden);

}  // namespace mnx
