/*
 * Turns the program's arguments into a headless command and carries it out. ReadHeadlessCommand
 * looks only at the first argument. ReadExport walks the rest, taking one project and the value
 * options, which Apply checks and stores. RunHeadless then prints the help, reports a command-line
 * error, or runs Export. Export reads and parses the project, builds a ResultsTable from its point
 * list, and writes the exported text to standard output or to the --output file. Each failure
 * writes one line to err and returns its exit code.
 */
#include "results/export_command.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "documents/file_io.h"
#include "documents/project_file.h"
#include "documents/project_io.h"

namespace mnx {

namespace {

constexpr std::string_view kExport = "--export";
constexpr std::string_view kHelp = "--help";

// An option that takes a value, as "--name value" or "--name=value".
struct ValueOption {
  std::string_view name;
  std::string value;
};

// Stores one option's value in request and returns an error only for a value the option does not
// take. A repeated option overwrites the earlier one, so the last one wins.
std::optional<HeadlessCommand> Apply(ExportRequest& request,
                                     const ValueOption& option) {
  const std::string& v = option.value;
  if (option.name == "--format") {
    if (v == "csv") {
      request.format = ExportFormat::Csv;
    } else if (v == "tsv") {
      request.format = ExportFormat::Tsv;
    } else {
      return CommandLineError{"--format takes csv or tsv, not \"" + v + "\""};
    }
  } else if (option.name == "--table") {
    if (v == "points") {
      request.table = ResultsKind::Points;
    } else if (v == "pairs") {
      request.table = ResultsKind::Pairs;
    } else {
      return CommandLineError{"--table takes points or pairs, not \"" + v +
                              "\""};
    }
  } else if (v != "-") {
    request.output = v;
  } else {
    request.output.reset();
  }
  return std::nullopt;
}

bool TakesValue(std::string_view name) {
  return name == "--format" || name == "--table" || name == "--output";
}

HeadlessCommand ReadExport(std::span<const std::string> args) {
  ExportRequest request;
  bool haveProject = false;
  // Records the project; a second one is refused with false, so the caller can name both.
  const auto project = [&](const std::string& path) -> bool {
    if (haveProject) return false;
    request.project = path;
    haveProject = true;
    return true;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      // The project must be the single argument after "--": with args {"--", "a.mnx"}, i is 0 and
      // i + 2 is 2, the size. A project given earlier makes project() fail with the same error.
      if (i + 2 != args.size() || !project(args[i + 1])) {
        return CommandLineError{"\"--\" must be followed by the project alone"};
      }
      break;
    }
    // --help anywhere answers with the help, unless an earlier argument has already failed.
    if (arg == kHelp) return HelpRequest{};
    // Any other argument without a leading "--", "-" and "-x" included, is the project.
    if (!arg.starts_with("--")) {
      if (!project(arg)) {
        return CommandLineError{"more than one project: \"" + request.project +
                                "\" and \"" + arg + "\""};
      }
      continue;
    }
    const std::size_t equals = arg.find('=');
    // The name is the text before '=', or the whole argument when there is none: "--format=tsv"
    // gives "--format" and "tsv".
    ValueOption option{std::string_view(arg).substr(0, equals), {}};
    if (!TakesValue(option.name)) {
      return CommandLineError{"unknown option \"" + arg + "\""};
    }
    if (equals != std::string::npos) {
      option.value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next argument becomes the value whatever it looks like, and the loop skips it:
      // "--output --format" writes to a file named "--format".
      option.value = args[++i];
    } else {
      return CommandLineError{std::string(option.name) + " needs a value"};
    }
    if (auto error = Apply(request, option)) return *error;
  }
  // The project may stand before, between or after the options.
  if (!haveProject) return CommandLineError{"--export needs a project file"};
  return request;
}

std::string ReadFailureText(ReadFailure failure) {
  switch (failure) {
    case ReadFailure::Missing:
      return "it does not exist or may not be read";
    case ReadFailure::NotAFile:
      return "it is not a regular file";
    case ReadFailure::TooLarge:
      // Shifting by 20 gives whole mebibytes, rounded down.
      return "it is larger than any project (" +
             std::to_string(kMaxProjectBytes >> 20) + " MB)";
    // None falls through to "it is empty": Export also calls this for a file that was read but
    // holds no bytes.
    case ReadFailure::None:
      break;
  }
  return "it is empty";
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  // The error_code overload returns false instead of throwing, as when the output file does not
  // exist yet.
  return std::filesystem::equivalent(PathFromUtf8(a), PathFromUtf8(b), error);
}

int Export(const ExportRequest& request, char decimalSeparator,
           std::ostream& out, std::ostream& err) {
  // Writes one line, Mensurix: what "path": why, and returns code, so each failure is a single
  // return statement.
  const auto fail = [&err](int code, const std::string& what,
                           const std::string& path, const std::string& why) {
    err << "Mensurix: " << what << " \"" << path << "\": " << why << "\n";
    return code;
  };
  const FileBytes file = DateiLesenSicher(request.project, kMaxProjectBytes);
  if (file.failure != ReadFailure::None || file.bytes.empty()) {
    return fail(kHeadlessUnreadable, "cannot read the project", request.project,
                ReadFailureText(file.failure));
  }
  ProjectReading project = ReadProjectFile(file.bytes);
  if (!project.txtErg) {
    return fail(kHeadlessUnreadable, "cannot read the project", request.project,
                "it holds no point list (no project file, or cut short)");
  }
  // The list is moved into the table; project is not used after this.
  const ResultsTable table(request.table, std::move(*project.txtErg),
                           decimalSeparator);
  const std::string text = ExportText(table, request.format, decimalSeparator);
  if (!request.output) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing first lets the stream state show whether standard output took the whole text.
    out.flush();
    if (!out) {
      return fail(kHeadlessUnwritable, "cannot write", "standard output",
                  "the output was refused");
    }
    return kHeadlessDone;
  }
  // Checked before anything is written, so a project named as the output is left untouched.
  if (SameFile(*request.output, request.project)) {
    return fail(kHeadlessUnwritable, "will not write", *request.output,
                "it is the project itself");
  }
  if (const std::optional<std::string> reason =
          DateiSchreiben(text, *request.output)) {
    return fail(kHeadlessUnwritable, "cannot write", *request.output, *reason);
  }
  return kHeadlessDone;
}

}  // namespace

std::optional<HeadlessCommand> ReadHeadlessCommand(
    std::span<const std::string> args) {
  if (args.empty()) return std::nullopt;
  // Only the first argument decides; any arguments after --help are ignored.
  if (args[0] == kHelp) return HelpRequest{};
  if (args[0] != kExport) return std::nullopt;
  return ReadExport(args.subspan(1));
}

std::string HeadlessHelp() {
  return R"(Usage: Mensurix [FILE]
       Mensurix --export PROJECT.mnx [--format csv|tsv] [--table points|pairs]
                [--output FILE]
       Mensurix --help

Without options Mensurix opens FILE, a picture or a project; the whole
command line, blanks included, is its name.

--export PROJECT.mnx  Write the results table of the project's point list,
                      without opening a window (no display needed).
  --format csv        Comma separated, "." as decimal separator (default).
  --format tsv        Tab separated, with the decimal separator of the
                      user's locale (LC_ALL, LC_NUMERIC, LANG).
  --table points      One row per line of the list: point, x, y, note
                      (default).
  --table pairs       One row per measured pair, as the statistics take
                      them: pair, x1, y1, x2, y2, dx, dy, length, note.
  --output FILE       Write to FILE, replacing it only once the table is
                      complete; without it, or with "-", the table goes to
                      standard output.
  --                  Ends the options: the one argument after it is the
                      project, whatever it begins with.
--help                Show this text.

The list is read with the locale's decimal separator, as the program reads
it. The file has a header line, CR LF line ends and UTF-8 text; x and y stand
as typed in the list. Rows the statistics leave out say so in the note.

Exit status: 0 the table was written; 2 the project cannot be read, or the
command line is wrong (the reason on standard error); 3 the output cannot be
written.

Only a first argument of exactly --export or --help starts this mode: a
picture named like an option opens as ./--export.
)";
}

int RunHeadless(const HeadlessCommand& command, char decimalSeparator,
                std::ostream& out, std::ostream& err) {
  if (std::holds_alternative<HelpRequest>(command)) {
    out << HeadlessHelp();
    out.flush();
    // A help text that cannot be written exits with 3, like a table that cannot be written.
    return out ? kHeadlessDone : kHeadlessUnwritable;
  }
  if (const auto* error = std::get_if<CommandLineError>(&command)) {
    err << "Mensurix: " << error->reason << "\n"
        << "Mensurix --help lists the options.\n";
    // A wrong command line shares exit code 2 with an unreadable project.
    return kHeadlessUnreadable;
  }
  return Export(std::get<ExportRequest>(command), decimalSeparator, out, err);
}

}  // namespace mnx
