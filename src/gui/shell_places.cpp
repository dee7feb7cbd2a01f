/*
 * Connects the shell layer's folder, registry and desktop helpers to Qt's standard locations, the
 * environment and process launching. Each function here reads a path from QStandardPaths or getenv
 * and passes it on to the shell functions. SettleUserFolders is meant to run before the others,
 * since they read the folders it settles. AssociateProjectFiles builds the store and the desktop
 * side, and shows a modal box only when the association step hands back text.
 */
#include "shell_places.h"

#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <cstdlib>

#include "documents/delivered_files.h"
#include "shell/user_folders.h"

namespace mnx {

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

// The refresh tools run on their own: nothing the program shows waits for
// them, and one that hangs holds up nothing.
void RunIfInstalled(const std::string& program,
                    const std::vector<std::string>& arguments) {
  const QString path =
      QStandardPaths::findExecutable(QString::fromStdString(program));
  // A tool that is not on PATH is skipped silently, and nothing is reported.
  if (path.isEmpty()) return;
  QStringList args;
  for (const std::string& a : arguments) args << QString::fromStdString(a);
  QProcess process;
  process.setProgram(path);
  process.setArguments(args);
  process.setStandardOutputFile(QProcess::nullDevice());
  // The QProcess object is local, but startDetached starts a process that outlives it; its
  // standard output is discarded.
  process.startDetached();
}

}  // namespace

std::string UserConfigFolder() {
  return ProgramConfigFolder(Utf8(
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
}

RegistryStore UserRegistryStore() {
  return RegistryStore(RegistryStoreFile(UserConfigFolder()));
}

DesktopSide UserDesktopSide() {
  return {Utf8(QStandardPaths::writableLocation(
              QStandardPaths::GenericDataLocation)),
          SystemDataFolders(std::getenv("XDG_DATA_DIRS")), RunIfInstalled};
}

std::string ProgramFolder() { return RunningProgramFolder(); }

void SettleUserFolders() {
  IgnoreRelativeXdgFolders();
  MoveOldConfigFolder(Utf8(
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
}

void AssociateProjectFiles(QWidget* parent, const TextLookup& meldungLaden) {
  RegistryStore store = UserRegistryStore();
  const DesktopSide desktop = UserDesktopSide();
  const std::optional<std::string> message =
      DateienVerknüpfen(store, ProgramFolder(), meldungLaden, &desktop);
  // With no message there is nothing to tell, so no box appears.
  if (!message) return;
  QMessageBox box(QMessageBox::NoIcon, "Installation",
                  QString::fromStdString(*message), QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace mnx
