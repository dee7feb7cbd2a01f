#include <QApplication>

#include "file_names.h"
#include "form1.h"

int main(int argc, char* argv[]) {
  // The toolkit takes its own options out of argc and argv here.
  QApplication app(argc, argv);
  // The whole argument text is one path, blanks included.
  const std::string commandLine = mnx::CommandLinePath(argc, argv);
  mnx::Form1 window;
  window.Start(mnx::ShownFileName(commandLine));
  return QApplication::exec();
}
