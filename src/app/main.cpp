#include <QApplication>
#include <optional>
#include <string>
#include <string_view>

#include "documents/dispatch.h"
#include "file_names.h"
#include "font_warm_up.h"
#include "form1.h"
#include "headless.h"
#include "i18n/language_file.h"
#include "lean_style.h"
#include "qt_platform.h"
#include "shell_places.h"

int main(int argc, char* argv[]) {
  // Batch work runs here, before anything of a window is made.
  if (const std::optional<int> code = mnx::RunHeadlessCommandLine(argc, argv)) {
    return *code;
  }
  // Before any thread or the toolkit reads the environment.
  mnx::SettleUserFolders();
  mnx::FontWarmUp fonts;
  // The toolkit takes its own options out of argc and argv here.
  QApplication app(argc, argv);
  QApplication::setStyle(new mnx::LeanStyle);
  // The whole argument text is one path, blanks included.
  const std::string commandLine = mnx::CommandLinePath(argc, argv);
  // The platform outlives the window that uses it.
  mnx::QtPlatform platform;
  // The picture decodes while the window is built.
  if (mnx::ReadsPictureFirst(commandLine)) platform.ReadAhead(commandLine);
  fonts.Wait();
  mnx::Form1 window(platform);
  platform.AttachTo(window.pictureView());
  const std::string languageFile = mnx::LanguageFilePath(mnx::ProgramFolder());
  window.Start(commandLine, [&languageFile](QWidget* parent) {
    // The settings file, and with it the chosen language, plays no part in
    // this step: the texts come from the first column.
    mnx::AssociateProjectFiles(parent, [&languageFile](std::string_view key) {
      return mnx::MeldungLaden(languageFile, key, 0);
    });
  });
  return QApplication::exec();
}
