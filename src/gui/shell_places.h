#pragma once

#include <QString>
#include <string>

#include "shell/desktop_files.h"
#include "shell/file_association.h"
#include "shell/registry_store.h"

class QWidget;

namespace mnx {

// The program's own folder in the user's configuration folder
// ($XDG_CONFIG_HOME/mensurix, normally ~/.config/mensurix), where everything
// kept for the user goes; empty when there is none.
std::string UserConfigFolder();

// The store of file-type associations in UserConfigFolder.
RegistryStore UserRegistryStore();

// The user's data folder ($XDG_DATA_HOME, normally ~/.local/share), the
// system's ($XDG_DATA_DIRS) and a runner that starts the desktop's refresh
// tools, without a shell, when they are installed.
DesktopSide UserDesktopSide();

// This program's folder as the system names it, without a trailing
// separator; empty when the system cannot say.
std::string ProgramFolder();

// Run first at start-up, before anything reads the user's folders: drops
// XDG folder variables that are not absolute paths, and moves the files of
// the configuration folder of earlier versions into UserConfigFolder.
void SettleUserFolders();

// Checks the project file association at start-up and, when it had to be
// written, tells the user in the "Installation" box with the text
// meldungLaden gives.
void AssociateProjectFiles(QWidget* parent, const TextLookup& meldungLaden);

}  // namespace mnx
