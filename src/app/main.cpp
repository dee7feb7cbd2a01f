#include <QApplication>
#include <string>
#include <string_view>

#include "file_names.h"
#include "form1.h"
#include "i18n/language_file.h"
#include "qt_platform.h"
#include "shell_places.h"

int main(int argc, char* argv[]) {
  // The toolkit takes its own options out of argc and argv here.
  QApplication app(argc, argv);
  // The whole argument text is one path, blanks included.
  const std::string commandLine = mnx::CommandLinePath(argc, argv);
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
