#include <QApplication>
#include <QStringList>

#include "form1.h"
#include "qt_platform.h"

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
  window.Start(commandLine);
  return QApplication::exec();
}
