#include <QApplication>

#include "file_names.h"
#include "form1.h"
#include "qt_platform.h"

int main(int argc, char* argv[]) {
  // The toolkit takes its own options out of argc and argv here.
  QApplication app(argc, argv);
  // The whole argument text is one path, blanks included.
  const std::string commandLine = mnx::CommandLinePath(argc, argv);
  // The platform outlives the window that uses it.
  mnx::QtPlatform platform;
  mnx::Form1 window(platform);
  platform.AttachTo(window.pictureView());
  window.Start(commandLine);
  return QApplication::exec();
}
