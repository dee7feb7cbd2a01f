/*
 * Checks how command lines become headless commands, and what RunHeadless writes and returns for
 * them. ReadHeadlessCommand gives nullopt, a help request, an export request or a
 * CommandLineError. Its cases fix the option syntax. The RunHeadlessTest fixture writes project
 * text made by Project into a TempFolder and captures both output streams. It then checks each
 * exit code, the table text and the exact error messages.
 */
#include "results/export_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "documents/project_file.h"
#include "temp_folder.h"

namespace mnx {
namespace {

struct ReadCase {
  const char* name;
  std::vector<std::string> args;
  // nullopt means ReadHeadlessCommand does not take these arguments as a headless command line.
  std::optional<HeadlessCommand> expected;
};

class ReadHeadlessCommandTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadHeadlessCommandTest, TakesOnlyItsOwnCommandLines) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(ReadHeadlessCommand(c.args), c.expected);
}

// An output left as nullopt stands for standard output; the DashIsStandardOutput case shows that
// "-" gives the same result.
ExportRequest Request(std::string project, ExportFormat format,
                      ResultsKind table,
                      std::optional<std::string> output = std::nullopt) {
  return {std::move(project), format, table, std::move(output)};
}

constexpr auto kCsv = ExportFormat::Csv;
constexpr auto kTsv = ExportFormat::Tsv;
constexpr auto kPoints = ResultsKind::Points;
constexpr auto kPairs = ResultsKind::Pairs;

CommandLineError Error(std::string reason) { return {std::move(reason)}; }

// Only the first argument decides whether the line is a command: "a --export b" and "--export.png"
// give nullopt. After the command word, --help anywhere wins, and a value can follow as the next
// argument or after "=". A later --output replaces an earlier one, and "--" makes the remaining
// arguments plain names.
INSTANTIATE_TEST_SUITE_P(
    Export, ReadHeadlessCommandTest,
    testing::Values(
        ReadCase{"NoArguments", {}, std::nullopt},
        ReadCase{"APathToOpen", {"chart.png"}, std::nullopt},
        ReadCase{"APictureNamedLikeAnOption", {"--export.png"}, std::nullopt},
        ReadCase{"OptionsCountOnlyFirst", {"a", "--export", "b"}, std::nullopt},
        ReadCase{"Help", {"--help"}, HelpRequest{}},
        ReadCase{"HelpAmongExportOptions",
                 {"--export", "p.mnx", "--help"},
                 HelpRequest{}},
        ReadCase{
            "Defaults", {"--export", "p.mnx"}, Request("p.mnx", kCsv, kPoints)},
        ReadCase{"EveryOptionInAnyOrder",
                 {"--export", "--output", "out.tsv", "--table", "pairs",
                  "my project.mnx", "--format=tsv"},
                 Request("my project.mnx", kTsv, kPairs, "out.tsv")},
        ReadCase{"DashIsStandardOutput",
                 {"--export", "p.mnx", "--output=x", "--output", "-"},
                 Request("p.mnx", kCsv, kPoints)},
        ReadCase{"DoubleDashEndsTheOptions",
                 {"--export", "--format", "tsv", "--", "--odd.mnx"},
                 Request("--odd.mnx", kTsv, kPoints)},
        ReadCase{"NoProject",
                 {"--export", "--format", "csv"},
                 Error("--export needs a project file")},
        ReadCase{"TwoProjects",
                 {"--export", "a.mnx", "b.mnx"},
                 Error("more than one project: \"a.mnx\" and \"b.mnx\"")},
        ReadCase{"UnknownOption",
                 {"--export", "a.mnx", "--colour"},
                 Error("unknown option \"--colour\"")},
        ReadCase{"MissingValue",
                 {"--export", "a.mnx", "--output"},
                 Error("--output needs a value")},
        ReadCase{"BadFormat",
                 {"--export", "a.mnx", "--format", "xls"},
                 Error("--format takes csv or tsv, not \"xls\"")},
        ReadCase{"BadTable",
                 {"--export", "a.mnx", "--table=lines"},
                 Error("--table takes points or pairs, not \"lines\"")}),
    [](const auto& info) { return info.param.name; });

// A project file as the program writes it, holding this list.
std::string Project(const std::string& list) {
  // The value-initialised ProjectValues gets only a picture, two number formats and the list, and
  // is written with '.' passed as the separator.
  ProjectValues v{};
  v.bild = "picture.png";
  v.formatX = "0.00";
  v.formatY = "0.00";
  v.txtErg = list;
  return ProjectFileText(v, '.');
}

class RunHeadlessTest : public testing::Test {
 protected:
  // Both streams are cleared so each call's output can be checked on its own. The command is
  // dereferenced unchecked, so args must form a line that ReadHeadlessCommand takes.
  int Run(const std::vector<std::string>& args, char separator = '.') {
    out_.str("");
    err_.str("");
    return RunHeadless(*ReadHeadlessCommand(args), separator, out_, err_);
  }

  TempFolder folder_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(RunHeadlessTest, WritesTheTableToStandardOutputOrAFile) {
  const std::string project =
      folder_.Write("p.mnx", Project("0.00\t0.00\r\n3.00\t4.00\r\n5\t6\r\n"));
  // Worked row: points (0, 0) and (3, 4) form pair 1 with dx 3, dy 4 and length 5. The unpaired
  // third point (5, 6) still gets a row of its own, noted as skipped. Every line ends in CR LF.
  EXPECT_EQ(Run({"--export", project, "--table", "pairs"}), kHeadlessDone);
  EXPECT_EQ(out_.str(),
            "pair,x1,y1,x2,y2,dx,dy,length,note\r\n"
            "1,0.00,0.00,3.00,4.00,3,4,5,\r\n"
            ",5,6,,,,,,skipped: no partner\r\n");
  EXPECT_EQ(err_.str(), "");

  // A list written with a decimal comma, read and written back with it.
  const std::string german =
      folder_.Write("de.mnx", Project("0,50\t1\r\n2,25\t3\r\n"));
  // With ',' passed as the separator and an output file, nothing reaches out_. The file holds
  // tab-separated points numbered from 1, with the decimal commas kept.
  const std::string output = folder_ / "out.tsv";
  EXPECT_EQ(
      Run({"--export", german, "--format", "tsv", "--output", output}, ','),
      kHeadlessDone);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(FileContent(output),
            "point\tx\ty\tnote\r\n1\t0,50\t1\t\r\n2\t2,25\t3\t\r\n");
}

TEST_F(RunHeadlessTest, AnEmptyListGivesTheHeaderAlone) {
  const std::string project = folder_.Write("empty.mnx", Project(""));
  EXPECT_EQ(Run({"--export", project}), kHeadlessDone);
  // An empty point list still gives the header line, and the run still counts as done.
  EXPECT_EQ(out_.str(), "point,x,y,note\r\n");
}

struct UnreadableCase {
  const char* name;
  std::string bytes;  // none: no file at all
  const char* reason;
};

class UnreadableProjectTest
    : public RunHeadlessTest,
      public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableProjectTest, ExitsWithTwoAndSaysWhy) {
  const UnreadableCase& c = GetParam();
  // The case name chooses the path. Missing uses a name that is never written, Folder uses the
  // folder itself, and every other case writes its bytes to p.mnx first.
  std::string path = folder_ / "missing.mnx";
  if (std::string(c.name) == "Folder") {
    path = folder_.Path();
  } else if (std::string(c.name) != "Missing") {
    path = folder_.Write("p.mnx", c.bytes);
  }
  EXPECT_EQ(Run({"--export", path, "--output", folder_ / "out.csv"}),
            kHeadlessUnreadable);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(), "Mensurix: cannot read the project \"" + path +
                            "\": " + c.reason + "\n");
  // The output file must still be absent, because a project that cannot be read must write
  // nothing.
  EXPECT_EQ(FileContent(folder_ / "out.csv"), "<missing>");
}

// NotAProject's string is built with an explicit length of 10 so that its zero bytes are kept.
// CutShort keeps at most the first 300 characters of a real project's text.
INSTANTIATE_TEST_SUITE_P(
    Export, UnreadableProjectTest,
    testing::Values(
        UnreadableCase{"Missing", "", "it does not exist or may not be read"},
        UnreadableCase{"Folder", "", "it is not a regular file"},
        UnreadableCase{"Empty", "", "it is empty"},
        UnreadableCase{"CutShort", Project("1\t2\r\n").substr(0, 300),
                       "it holds no point list (no project file, or cut "
                       "short)"},
        UnreadableCase{"NotAProject", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
                       "it holds no point list (no project file, or cut "
                       "short)"}),
    [](const auto& info) { return info.param.name; });

TEST_F(RunHeadlessTest, AnOutputThatCannotBeWrittenExitsWithThree) {
  const std::string project = folder_.Write("p.mnx", Project("1\t2\r\n"));
  EXPECT_EQ(Run({"--export", project, "--output", folder_ / "no/such/x.csv"}),
            kHeadlessUnwritable);
  EXPECT_TRUE(err_.str().starts_with("Mensurix: cannot write \"" +
                                     folder_ / "no/such/x.csv" + "\": "));
  // The project is never overwritten by its own table.
  EXPECT_EQ(Run({"--export", project, "--output", project}),
            kHeadlessUnwritable);
  EXPECT_EQ(err_.str(), "Mensurix: will not write \"" + project +
                            "\": it is the project itself\n");
  EXPECT_EQ(FileContent(project), Project("1\t2\r\n"));

  // A stream already in a failed state stands for a standard output that cannot take the table,
  // which must also end as unwritable.
  std::ostringstream closed;
  closed.setstate(std::ios::badbit);
  const std::vector<std::string> toStandardOutput{"--export", project};
  EXPECT_EQ(
      RunHeadless(*ReadHeadlessCommand(toStandardOutput), '.', closed, err_),
      kHeadlessUnwritable);
}

TEST_F(RunHeadlessTest, HelpAndCommandLineErrors) {
  EXPECT_EQ(Run({"--help"}), kHeadlessDone);
  for (const char* option :
       {"--export", "--format", "--table", "--output", "--help"}) {
    EXPECT_NE(out_.str().find(option), std::string::npos) << option;
  }
  // A command-line error uses the unreadable exit code and adds a second line pointing to --help.
  EXPECT_EQ(Run({"--export"}), kHeadlessUnreadable);
  EXPECT_EQ(err_.str(),
            "Mensurix: --export needs a project file\n"
            "Mensurix --help lists the options.\n");
}

}  // namespace
}  // namespace mnx
