#include <QApplication>
#include <QStringList>

#include "form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  // The whole argument text is one path, blanks included.
  const QString commandLine = arguments.join(' ');
  mnx::Form1 window;
  window.Start(commandLine);
  return QApplication::exec();
}
