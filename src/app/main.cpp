#include <QApplication>
#include <QStringList>
#include <string>
#include <string_view>

#include "form1.h"
#include "i18n/language_file.h"
#include "qt_platform.h"
#include "shell_places.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  // The whole argument text is one path, blanks included.
  const QString commandLine = arguments.join(' ');
  // The platform outlives the window that uses it.
  mnx::QtPlatform platform;
  mnx::Form1 window(platform);
  platform.AttachTo(window.pictureView());
  const std::string languageFile = mnx::LanguageFilePath(mnx::ProgramFolder());
  window.Start(commandLine, [&languageFile](QWidget* parent) {
    // The settings file, and with it the chosen language, is read only
    // after this step: the texts come from the first column.
    mnx::AssociateProjectFiles(parent, [&languageFile](std::string_view key) {
      return mnx::MeldungLaden(languageFile, key, 0);
    });
  });
  return QApplication::exec();
}
