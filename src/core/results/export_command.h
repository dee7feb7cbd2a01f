#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <variant>

#include "results/results_export.h"
#include "results/results_table.h"

namespace mnx {

// Batch work from the command line: the results table of a project written
// to a file or to standard output, without a window. The options count only
// when the first argument is exactly "--export" or "--help"; any other
// command line stays the one path of a picture or project to open, so a
// picture whose name begins with "--" still opens.

struct ExportRequest {
  std::string project;
  ExportFormat format = ExportFormat::Csv;
  ResultsKind table = ResultsKind::Points;
  std::optional<std::string> output;  // none: standard output
  bool operator==(const ExportRequest&) const = default;
};

struct HelpRequest {
  bool operator==(const HelpRequest&) const = default;
};

// A command line the export cannot carry out, and why.
struct CommandLineError {
  std::string reason;
  bool operator==(const CommandLineError&) const = default;
};

using HeadlessCommand =
    std::variant<HelpRequest, ExportRequest, CommandLineError>;

// Reads the arguments after the program's name (in the system's bytes).
// Nothing when they name a file to open.
std::optional<HeadlessCommand> ReadHeadlessCommand(
    std::span<const std::string> args);

// The exit codes.
inline constexpr int kHeadlessDone = 0;
// The project cannot be read, or the command line is wrong.
inline constexpr int kHeadlessUnreadable = 2;
inline constexpr int kHeadlessUnwritable = 3;

// What --help shows.
std::string HeadlessHelp();

// Carries the command out and returns the exit code: the help and the table
// go to out, every failure's reason to err. decimalSeparator is the
// locale's: the list is read with it, and TSV is written with it. The file
// named by --output is replaced only by a complete new one, and never when
// it is the project itself.
int RunHeadless(const HeadlessCommand& command, char decimalSeparator,
                std::ostream& out, std::ostream& err);

}  // namespace mnx
