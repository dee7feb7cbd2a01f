#include "headless.h"

#include <QLocale>
#include <QString>
#include <iostream>
#include <string>
#include <vector>

#include "results/export_command.h"

namespace mnx {

std::optional<int> RunHeadlessCommandLine(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const std::optional<HeadlessCommand> command = ReadHeadlessCommand(args);
  if (!command) return std::nullopt;
  // The separator the window reads and writes lists with: the toolkit's
  // reading of the locale, which needs no application object.
  const char separator =
      QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
  return RunHeadless(*command, separator, std::cout, std::cerr);
}

}  // namespace mnx
