/*
 * Checks the project file from both ends. ProjektSpeichern writes the window's state beside the
 * picture, under the picture's name with .mnx. The file holds CRLF lines of tag and value, then
 * the list and statistics blocks between start and end lines. ProjektLaden reads such a file back
 * into a Form1State through a FakePlatform that supplies the decimal separator and records
 * messages, calls and loaded pictures. ReadProjectFile gives the raw reading with every field
 * optional, which the truncation, garbage and extras tests inspect, and the remaining tests cover
 * the file's text encoding and the file helpers.
 */
#include "documents/project_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/form1_input.h"
#include "app/form1_state.h"
#include "documents/file_io.h"
#include "documents/picture_loading.h"
#include "documents/project_io.h"
#include "documents/text_encoding.h"
#include "fake_platform.h"
#include "temp_folder.h"

namespace mnx {
namespace {

namespace fs = std::filesystem;

// Returns only lines ended by a CRLF: text after the last CRLF is dropped, and a lone \n does not
// split.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  // Ends every line with a CRLF, so joining the SplitLines of a text that ends in a CRLF gives
  // that text back.
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Differs from a fresh state in every saved field; the bars' thin sides and
// colours already agree with the thickness and colour settings.
Form1State KnownState(const std::string& picturePath) {
  Form1State s;
  s.picture.lblpfad = picturePath;
  // Normal is written as window state 0. The fractional values check the decimal separator,
  // appearing as 1440,5 and -120,25 in the known file.
  s.window.windowState = WindowState::Normal;
  s.window.outer = {2370, 1440.5f, 12690, 9150};
  // Window and bars are given as left, top, width and height, while the file writes the bars as
  // Left, Width, Height and Top.
  s.bars.xAchse = {-120.25f, 8160, 2820, 42};
  s.bars.xTick = {2880, 8070, 42, 210};
  s.bars.yAchse = {720, 6480, 42, 1890};
  s.bars.yTick = {675, 6600, 180, 42};
  s.bars.colour.fill(9);
  s.calibration.startX = "0";
  s.calibration.endeX = "100";
  s.calibration.startY = "1";
  s.calibration.endeY = "1000";
  s.calibration.logY = true;
  s.calibration.formatX = "0.0";
  s.calibration.formatY = "0.0E+00";
  s.settings.achsendicke = "3";
  s.settings.achsenfarbe = "9";
  s.settings.mausCursorBild = "1";
  s.settings.mausCursorAchsen = "10";
  s.settings.bildStrecken = true;
  // The empty line in the list is written to the file but dropped on load.
  s.list.txtErg = "1.5\t2\r\n\r\n3\t4\r\n";
  s.list.txtAvg = "dx: 1\r\ndy: 2";
  return s;
}

constexpr const char* kKnownFile =
    "Bild:kurve.bmp\r\n"
    "Form1.WindowState:0\r\n"
    "Form.Width:12690\r\n"
    "Form.Height:9150\r\n"
    "Form.Left:2370\r\n"
    "Form.Top:1440,5\r\n"
    "lblXAchse.Left:-120,25\r\n"
    "lblXAchse.Width:2820\r\n"
    "lblXAchse.Height:42\r\n"
    "lblXAchse.Top:8160\r\n"
    "lblXTick.Left:2880\r\n"
    "lblXTick.Width:42\r\n"
    "lblXTick.Height:210\r\n"
    "lblXTick.Top:8070\r\n"
    "lblYAchse.Left:720\r\n"
    "lblYAchse.Width:42\r\n"
    "lblYAchse.Height:1890\r\n"
    "lblYAchse.Top:6480\r\n"
    "lblYTick.Left:675\r\n"
    "lblYTick.Width:180\r\n"
    "lblYTick.Height:42\r\n"
    "lblYTick.Top:6600\r\n"
    "txtStartX:0\r\n"
    "txtStartY:1\r\n"
    "txtEndeX:100\r\n"
    "txtEndeY:1000\r\n"
    "chkLogX:0\r\n"
    "chkLogY:1\r\n"
    "txtFormatX:0.0\r\n"
    "txtFormatY:0.0E+00\r\n"
    "txtAchsendicke:3\r\n"
    "txtAchsenfarbe:9\r\n"
    "txtMausCursorBild:1\r\n"
    "txtMausCursorAchsen:10\r\n"
    "chkBildStretch:1\r\n"
    "//txtErg Anfang:\r\n"
    "1.5\t2\r\n"
    "\r\n"
    "3\t4\r\n"
    "\r\n"
    "txtErg Ende:\\\\\r\n"
    "//txtAvg Anfang:\r\n"
    "dx: 1\r\n"
    "dy: 2\r\n"
    "txtAvg Ende:\\\\\r\n";

// The project path comes back as the picture's path with .mnx, the bytes must match exactly, and
// no message may be shown.
TEST(ProjectSave, WritesTheKnownStateByteForByte) {
  TempFolder folder;
  FakePlatform platform;
  platform.decimalSeparator = ',';
  const std::optional<std::string> written =
      ProjektSpeichern(KnownState(folder / "kurve.bmp"), platform);
  ASSERT_EQ(written, folder / "kurve.mnx");
  EXPECT_EQ(ReadBytes(*written), kKnownFile);
  EXPECT_TRUE(platform.messages.empty());
}

struct MeasureCase {
  std::string name;
  float value;
  char separator;
  std::string written;
};

class ProjectMeasureFormat : public testing::TestWithParam<MeasureCase> {};

TEST_P(ProjectMeasureFormat, WritesGeneralFormWithSevenDigits) {
  const MeasureCase& c = GetParam();
  ProjectValues values{};
  values.window.width = c.value;
  const std::string text = ProjectFileText(values, c.separator);
  // Only the text after "Form.Width:", which is 11 bytes, up to its CRLF is compared.
  const std::size_t start = text.find("Form.Width:") + 11;
  EXPECT_EQ(text.substr(start, text.find("\r\n", start) - start), c.written);
}

// Values go out with at most seven significant digits: 1234.5678 becomes 1234.568. 12345678, with
// eight digits before the point, becomes 1,234568E+07, and 0.00001 also goes exponential. A whole
// number shows no decimal part, negative zero is written as 0, and no group separator is added.
INSTANTIATE_TEST_SUITE_P(
    Measures, ProjectMeasureFormat,
    testing::Values(
        MeasureCase{"WholeHasNoDecimalPart", 12690, ',', "12690"},
        MeasureCase{"PointSeparator", 3.5f, '.', "3.5"},
        MeasureCase{"CommaSeparator", 3.5f, ',', "3,5"},
        MeasureCase{"RoundsToSevenDigits", 1234.5678f, '.', "1234.568"},
        MeasureCase{"LargeGoesExponential", 12345678, ',', "1,234568E+07"},
        MeasureCase{"TinyGoesExponential", 0.00001f, '.', "1E-05"},
        MeasureCase{"NegativeFraction", -2.25f, '.', "-2.25"},
        MeasureCase{"NegativeZeroIsZero", -0.0f, '.', "0"},
        MeasureCase{"NoGroupSeparator", 1234567, ',', "1234567"}),
    [](const testing::TestParamInfo<MeasureCase>& info) {
      return info.param.name;
    });

// Loads the file at path into a fresh state with a platform on which the
// picture kurve.bmp of the folder is readable.
struct Loaded {
  Form1State state;
  FakePlatform platform;
  bool read = false;
};

void Load(Loaded& loaded, const std::string& path, char separator = '.') {
  loaded.platform.decimalSeparator = separator;
  // The 800 by 600 picture is registered in the project's own folder, the place where the picture
  // named in the file is expected.
  loaded.platform
      .pictures[(fs::path(path).parent_path() / "kurve.bmp").string()] = {800,
                                                                          600};
  loaded.read = ProjektLaden(loaded.state, loaded.platform, path);
}

TEST(ProjectRoundTrip, LoadGivesBackWhatWasSaved) {
  TempFolder folder;
  const Form1State saved = KnownState(folder / "kurve.bmp");
  FakePlatform savePlatform;
  savePlatform.decimalSeparator = ',';
  // Saved and loaded with ',' so that the fractional measures are read with the separator they
  // were written with.
  const std::string path = *ProjektSpeichern(saved, savePlatform);

  Loaded loaded;
  Load(loaded, path, ',');
  ASSERT_TRUE(loaded.read);
  const Form1State& s = loaded.state;
  EXPECT_EQ(s.picture.lblpfad, saved.picture.lblpfad);
  // The picture is loaded once, from its path beside the project, and its width comes from the
  // fake's 800.
  EXPECT_EQ(loaded.platform.loadedPictures,
            std::vector<std::string>{saved.picture.lblpfad});
  EXPECT_EQ(s.picture.bildBreitePixel, 800);
  EXPECT_EQ(s.window.windowState, WindowState::Normal);
  EXPECT_EQ(s.window.outer, saved.window.outer);
  EXPECT_EQ(s.bars.xAchse, saved.bars.xAchse);
  EXPECT_EQ(s.bars.xTick, saved.bars.xTick);
  EXPECT_EQ(s.bars.yAchse, saved.bars.yAchse);
  EXPECT_EQ(s.bars.yTick, saved.bars.yTick);
  EXPECT_EQ(s.bars.colour, saved.bars.colour);
  EXPECT_EQ(s.calibration.startX, "0");
  EXPECT_EQ(s.calibration.startY, "1");
  EXPECT_EQ(s.calibration.endeX, "100");
  EXPECT_EQ(s.calibration.endeY, "1000");
  EXPECT_FALSE(s.calibration.logX);
  EXPECT_TRUE(s.calibration.logY);
  EXPECT_EQ(s.calibration.formatX, "0.0");
  EXPECT_EQ(s.calibration.formatY, "0.0E+00");
  EXPECT_EQ(s.settings.achsendicke, "3");
  EXPECT_EQ(s.settings.achsenfarbe, "9");
  EXPECT_EQ(s.settings.mausCursorBild, "1");
  EXPECT_EQ(s.settings.mausCursorAchsen, "10");
  EXPECT_TRUE(s.settings.bildStrecken);
  // Empty lines leave the list; the statistics gain a final line end.
  EXPECT_EQ(s.list.txtErg, "1.5\t2\r\n3\t4\r\n");
  EXPECT_EQ(s.list.txtAvg, "dx: 1\r\ndy: 2\r\n");
}

TEST(ProjectRoundTrip, APointTakenBeforeTheLoadIsNotUndoneFromTheNewList) {
  TempFolder folder;
  const Form1State saved = KnownState(folder / "kurve.bmp");
  FakePlatform savePlatform;
  const std::string path = *ProjektSpeichern(saved, savePlatform);
  Loaded loaded;
  loaded.state.lblCoords = "3\t4";  // the loaded list's last line
  // cmdAdd_Click adds "3\t4" as an undoable step. The loaded list ends with the same line, yet the
  // Undo after the load must leave that list as loaded.
  cmdAdd_Click(loaded.state, '.');
  Load(loaded, path);
  ASSERT_TRUE(loaded.read);
  mnuUndo_Click(loaded.state, '.');
  EXPECT_EQ(loaded.state.list.txtErg, "1.5\t2\r\n3\t4\r\n");
}

TEST(ProjectRoundTrip, EmptyListAndStatisticsComeBackEmpty) {
  TempFolder folder;
  Form1State saved = KnownState(folder / "kurve.bmp");
  saved.list = {};
  FakePlatform platform;
  const std::string path = *ProjektSpeichern(saved, platform);
  // An empty list is written as one empty line between its start and end lines.
  EXPECT_NE(ReadBytes(path).find("//txtErg Anfang:\r\n\r\ntxtErg Ende:"),
            std::string::npos);

  Loaded loaded;
  // These old texts must be replaced by empty ones, not left in place.
  loaded.state.list = {"9\t9\r\n", "old"};
  Load(loaded, path);
  EXPECT_EQ(loaded.state.list.txtErg, "");
  EXPECT_EQ(loaded.state.list.txtAvg, "");
}

// A list line equal to the list's end line used to end the list there; the
// rest of the list then landed in the statistics.
TEST(ProjectRoundTrip, LinesLikeTheEndLinesStayInTheirBlocks) {
  const std::string listEnd = "txtErg Ende:\\\\";
  const std::string statsEnd = "txtAvg Ende:\\\\";
  TempFolder folder;
  Form1State saved = KnownState(folder / "kurve.bmp");
  // The list holds lines equal to both end lines, copies of them with trailing blanks, and one
  // followed by a lone \n; the statistics hold end lines too. On load each block keeps all of
  // them, the lone \n comes back as a CRLF, and each block gains a final CRLF.
  saved.list.txtErg = "1\t2\r\n" + listEnd + "\r\n" + listEnd + " \r\n" +
                      statsEnd + "\r\n" + listEnd + "\n3\t4\r\n" + listEnd;
  saved.list.txtAvg = statsEnd + "\r\n" + statsEnd + "  \r\n" + listEnd;
  FakePlatform platform;
  const std::string path = *ProjektSpeichern(saved, platform);

  Loaded loaded;
  Load(loaded, path);
  ASSERT_TRUE(loaded.read);
  EXPECT_EQ(loaded.state.list.txtErg,
            "1\t2\r\n" + listEnd + "\r\n" + listEnd + " \r\n" + statsEnd +
                "\r\n" + listEnd + "\r\n3\t4\r\n" + listEnd + "\r\n");
  EXPECT_EQ(loaded.state.list.txtAvg,
            statsEnd + "\r\n" + statsEnd + "  \r\n" + listEnd + "\r\n");
}

// The reader takes a line's tag out wherever it stands, so a value holding
// its own tag used to come back without it: a picture named "Bild:1.bmp"
// was not found again.
TEST(ProjectRoundTrip, ValuesHoldingTheirOwnTagComeBackWhole) {
  TempFolder folder;
  // The picture's name holds "Bild:" twice, and two text fields hold their own tags and pieces of
  // tags. All must come back unchanged, and the picture must be found under its full name.
  const std::string picture = folder / "Bild:Bild:1.bmp";
  Form1State saved = KnownState(picture);
  saved.calibration.startX = "txtStartX:";
  saved.calibration.formatY = "BilBild:d:0.0txtFormatY:txtFormatY:x";
  FakePlatform platform;
  const std::string path = *ProjektSpeichern(saved, platform);

  Loaded loaded;
  loaded.platform.pictures[picture] = {8, 6};
  loaded.read = ProjektLaden(loaded.state, loaded.platform, path);
  ASSERT_TRUE(loaded.read);
  EXPECT_EQ(loaded.state.picture.lblpfad, picture);
  EXPECT_EQ(loaded.platform.loadedPictures, std::vector<std::string>{picture});
  EXPECT_EQ(loaded.state.calibration.startX, saved.calibration.startX);
  EXPECT_EQ(loaded.state.calibration.formatY, saved.calibration.formatY);
}

// A Latin-1 name from an old disk: the project lands beside the picture
// under the picture's own name, finds it again, and the file's other text
// stays UTF-8.
TEST(ProjectRoundTrip, PictureNameInTheFileSystemsOwnBytes) {
  TempFolder folder;
  // The name holds bytes that are not valid UTF-8. The project is named from those same bytes and
  // its first line holds them unchanged, while the UTF-8 text in startX is written and read as it
  // is.
  const std::string picture = folder / "Probe_\xE9t\xE9.bmp";
  WriteBytes(picture, "BM");
  Form1State saved = KnownState(picture);
  saved.calibration.startX = "0 \xC2\xB5m";
  FakePlatform platform;
  const std::optional<std::string> path = ProjektSpeichern(saved, platform);
  ASSERT_EQ(path, folder / "Probe_\xE9t\xE9.mnx");
  EXPECT_EQ(SplitLines(ReadBytes(*path))[0], "Bild:Probe_\xE9t\xE9.bmp");

  Loaded loaded;
  loaded.platform.pictures[picture] = {8, 6};
  loaded.read = ProjektLaden(loaded.state, loaded.platform, *path);
  ASSERT_TRUE(loaded.read);
  EXPECT_EQ(loaded.state.picture.lblpfad, picture);
  EXPECT_EQ(loaded.platform.loadedPictures, std::vector<std::string>{picture});
  EXPECT_EQ(loaded.state.picture.bildBreitePixel, 8);
  EXPECT_EQ(loaded.state.calibration.startX, "0 \xC2\xB5m");
}

TEST(ProjectRoundTrip, MeasuresReadWithEitherSeparator) {
  TempFolder folder;
  const Form1State saved = KnownState(folder / "kurve.bmp");
  // All four pairs of written and regional separator must read the fractional measures exactly.
  for (const char written : {'.', ','}) {
    for (const char regional : {'.', ','}) {
      FakePlatform platform;
      platform.decimalSeparator = written;
      const std::string path = *ProjektSpeichern(saved, platform);
      Loaded loaded;
      Load(loaded, path, regional);
      EXPECT_EQ(loaded.state.window.outer, saved.window.outer)
          << written << regional;
      EXPECT_EQ(loaded.state.bars.xAchse, saved.bars.xAchse)
          << written << regional;
    }
  }
}

// The window kept its place and width; its height is the one the picture
// gave it, not the file's 9150.
void ExpectGeometryNotFromFile(const Form1State& s, const Form1State& fresh) {
  EXPECT_EQ(s.window.outer.left, fresh.window.outer.left);
  EXPECT_EQ(s.window.outer.top, fresh.window.outer.top);
  EXPECT_EQ(s.window.outer.width, fresh.window.outer.width);
  EXPECT_NE(s.window.outer.height, 9150);
}

// One or more lines of the known file replaced, then loaded into a fresh
// state; the check looks at the point of the row only.
struct ReaderCase {
  std::string name;
  std::vector<std::pair<int, std::string>> lines;  // 1-based number, text
  std::function<void(const Form1State& loaded, const Form1State& fresh)> check;
};

class ProjectReaderEdits : public testing::TestWithParam<ReaderCase> {};

// Lines are replaced by their 1-based number, then the file is written and loaded. The check gets
// the loaded state and a default one to compare with.
TEST_P(ProjectReaderEdits, LeavesOrSetsItsTarget) {
  const ReaderCase& c = GetParam();
  TempFolder folder;
  std::vector<std::string> lines = SplitLines(kKnownFile);
  for (const auto& [number, text] : c.lines) lines[number - 1] = text;
  WriteBytes(folder / "kurve.mnx", JoinLines(lines));
  Loaded loaded;
  Load(loaded, folder / "kurve.mnx");
  ASSERT_TRUE(loaded.read);
  c.check(loaded.state, Form1State{});
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ProjectReaderEdits,
    testing::Values(
        ReaderCase{"OtherMeasureTagLeavesWidth",
                   {{3, "Form.Height:9000"}},
                   [](const Form1State& s, const Form1State& fresh) {
                     EXPECT_EQ(s.window.outer.width, fresh.window.outer.width);
                     EXPECT_EQ(s.window.outer.height, 9150);
                   }},
        ReaderCase{"OtherTextTagIsTakenWhole",
                   {{23, "txtStartY:5"}},
                   [](const Form1State& s, const Form1State&) {
                     EXPECT_EQ(s.calibration.startX, "txtStartY:5");
                   }},
        ReaderCase{"OwnTagGoesEverywhereInTheLine",
                   {{23, "txtStartX:1txtStartX:2"}},
                   [](const Form1State& s, const Form1State&) {
                     // Every copy of the field's own tag is taken out, so "1" and "2" join.
                     EXPECT_EQ(s.calibration.startX, "12");
                   }},
        ReaderCase{"TextKeepsItsBlanks",
                   {{24, "txtStartY: 7 "}},
                   [](const Form1State& s, const Form1State&) {
                     EXPECT_EQ(s.calibration.startY, " 7 ");
                   }},
        ReaderCase{"MeasureWithExponentAndBlanks",
                   {{7, "lblXAchse.Left: 1.5E+02 "}},
                   [](const Form1State& s, const Form1State&) {
                     // Blanks around the number and an exponent are both accepted: 1.5E+02 = 150.
                     EXPECT_EQ(s.bars.xAchse.left, 150);
                   }},
        ReaderCase{"NegativePositionIsTaken",
                   {{5, "Form.Left:-1920"}},
                   [](const Form1State& s, const Form1State&) {
                     EXPECT_EQ(s.window.outer.left, -1920);
                   }},
        ReaderCase{"UnusableMeasuresAreSkipped",
                   {{3, "Form.Width:1e30"},
                    {4, "Form.Height:-5"},
                    {5, "Form.Left:nan"},
                    {6, "Form.Top:inf"},
                    {7, "lblXAchse.Left:1.234,5"},
                    {8, "lblXAchse.Width:"},
                    {10, "lblXAchse.Top:12px"}},
                   [](const Form1State& s, const Form1State& fresh) {
                     // None of these values is taken: 1e30, a negative height, nan, inf, mixed
                     // separators, an empty value and trailing text are all skipped.
                     ExpectGeometryNotFromFile(s, fresh);
                     // The bar stays where the picture's load left it.
                     Form1State shown;
                     FakePlatform platform;
                     platform.pictures["/kurve.bmp"] = {800, 600};
                     BildInImgBildEinfügen(shown, platform, "/kurve.bmp");
                     EXPECT_EQ(s.bars.xAchse.left, shown.bars.xAchse.left);
                     EXPECT_EQ(s.bars.xAchse.width, shown.bars.xAchse.width);
                     EXPECT_EQ(s.bars.xAchse.top, shown.bars.xAchse.top);
                   }},
        ReaderCase{"MaximisedWindowTakesNoGeometry",
                   {{2, "Form1.WindowState:2"}},
                   [](const Form1State& s, const Form1State& fresh) {
                     // State 2 is Maximised, and the window's position and size are then not taken
                     // from the file.
                     EXPECT_EQ(s.window.windowState, WindowState::Maximised);
                     ExpectGeometryNotFromFile(s, fresh);
                   }},
        ReaderCase{"UnknownWindowStateIsSkipped",
                   {{2, "Form1.WindowState:7"}},
                   [](const Form1State& s, const Form1State&) {
                     // The unknown state 7 is skipped and the window stays Normal, yet the width
                     // line is still taken.
                     EXPECT_EQ(s.window.windowState, WindowState::Normal);
                     EXPECT_EQ(s.window.outer.width, 12690);
                   }},
        ReaderCase{"StoredPatternWinsOverLogBox",
                   {{27, "chkLogX:1"}, {29, "txtFormatX:0.000"}},
                   [](const Form1State& s, const Form1State&) {
                     // The log box is set, yet the stored pattern on the later line is the one
                     // kept.
                     EXPECT_TRUE(s.calibration.logX);
                     EXPECT_EQ(s.calibration.formatX, "0.000");
                   }},
        ReaderCase{"LogBoxOutOfRangeIsSkipped",
                   {{28, "chkLogY:2"}},
                   [](const Form1State& s, const Form1State&) {
                     // The value 2 is skipped, so logY stays off.
                     EXPECT_FALSE(s.calibration.logY);
                   }},
        ReaderCase{"SettingsRunTheirValidation",
                   {{31, "txtAchsendicke:99"}, {32, "txtAchsenfarbe:4,7"}},
                   [](const Form1State& s, const Form1State&) {
                     // 99 is not taken: the thickness reads 3 and the bar keeps the file's height
                     // of 42. The colour 4,7 comes back as 5.
                     EXPECT_EQ(s.settings.achsendicke, "3");
                     EXPECT_EQ(s.bars.xAchse.height, 42);
                     EXPECT_EQ(s.settings.achsenfarbe, "5");
                   }},
        ReaderCase{"ThicknessChangeResizesTheRestoredBars",
                   {{31, "txtAchsendicke:1"}},
                   [](const Form1State& s, const Form1State&) {
                     // The thin sides follow the thickness at 14 per unit: 42 for 3, so 14 for 1.
                     // The long side of 2820 stays.
                     EXPECT_EQ(s.bars.xAchse.height, 14);
                     EXPECT_EQ(s.bars.yAchse.width, 14);
                     EXPECT_EQ(s.bars.xAchse.width, 2820);
                   }},
        ReaderCase{"EndMarkerMustMatchExactly",
                   {{41, "txtErg Ende:\\"}},
                   [](const Form1State& s, const Form1State&) {
                     // Everything to the end is list; no statistics.
                     EXPECT_EQ(s.list.txtErg,
                               "1.5\t2\r\n3\t4\r\ntxtErg Ende:\\\r\n"
                               "//txtAvg Anfang:\r\ndx: 1\r\ndy: 2\r\n"
                               "txtAvg Ende:\\\\\r\n");
                     // A single backslash does not end the list, so the list runs to the file's
                     // end and takes in the statistics block, minus its empty lines. txtAvg keeps
                     // its empty default.
                     EXPECT_EQ(s.list.txtAvg, "");
                   }}),
    [](const testing::TestParamInfo<ReaderCase>& info) {
      return info.param.name;
    });

TEST(ProjectReader, ZeroByteFileChangesNothing) {
  TempFolder folder;
  WriteBytes(folder / "kurve.mnx", "");
  Loaded loaded;
  loaded.state.list.txtErg = "1\t2\r\n";
  Load(loaded, folder / "kurve.mnx");
  // An empty file counts as not read: no platform call is made, and the state keeps its list and
  // its empty picture path.
  EXPECT_FALSE(loaded.read);
  EXPECT_TRUE(loaded.platform.calls.empty());
  EXPECT_EQ(loaded.state.list.txtErg, "1\t2\r\n");
  EXPECT_EQ(loaded.state.picture.lblpfad, "");
}

TEST(ProjectReader, TooLargeFileIsRefusedWithAMessage) {
  TempFolder folder;
  const std::string path = folder / "riesig.mnx";
  WriteBytes(path, kKnownFile);
  // (64 << 20) + 1 = 67,108,865 bytes, one byte past 64 MB.
  fs::resize_file(path, (std::uintmax_t{64} << 20) + 1);
  Loaded loaded;
  const Form1State before = loaded.state;
  Load(loaded, path);
  // The file is refused before anything is applied: no picture is loaded, the window is unchanged,
  // and one message names the reason, the path and the limit.
  EXPECT_FALSE(loaded.read);
  EXPECT_TRUE(loaded.platform.loadedPictures.empty());
  EXPECT_EQ(loaded.state.picture.lblpfad, before.picture.lblpfad);
  EXPECT_EQ(loaded.state.window.outer, before.window.outer);
  ASSERT_EQ(loaded.platform.messages.size(), 1u);
  const std::string& text = loaded.platform.messages[0].text;
  EXPECT_NE(text.find("too large"), std::string::npos);
  EXPECT_NE(text.find(path), std::string::npos);
  EXPECT_NE(text.find("64 MB"), std::string::npos);
}

TEST(ProjectReader, MissingPictureStillSetsPathAndTheRest) {
  TempFolder folder;
  std::vector<std::string> lines = SplitLines(kKnownFile);
  lines[0] = "Bild:fehlt.bmp";
  WriteBytes(folder / "kurve.mnx", JoinLines(lines));
  Loaded loaded;
  loaded.state.picture.bildBreitePixel = 320;
  Load(loaded, folder / "kurve.mnx");
  // The path is still set and the rest of the file is read, but the picture width keeps its
  // earlier 320.
  EXPECT_EQ(loaded.state.picture.lblpfad, folder / "fehlt.bmp");
  EXPECT_EQ(loaded.state.picture.bildBreitePixel, 320);
  EXPECT_EQ(loaded.state.calibration.endeY, "1000");
}

struct PictureLineCase {
  const char* name;
  std::string line;
  std::string expected;  // file name beside the project; empty: no change
};

class ProjectPictureLine : public testing::TestWithParam<PictureLineCase> {};

TEST_P(ProjectPictureLine, NamesOnlyAFileBesideTheProject) {
  TempFolder folder;
  std::vector<std::string> lines = SplitLines(kKnownFile);
  lines[0] = GetParam().line;
  WriteBytes(folder / "kurve.mnx", JoinLines(lines));
  Loaded loaded;
  loaded.state.picture.lblpfad = "before";
  Load(loaded, folder / "kurve.mnx");
  const std::string& expected = GetParam().expected;
  // "before" stays when the line names no usable file, and the rest of the file is read either
  // way, as endeY shows.
  EXPECT_EQ(loaded.state.picture.lblpfad,
            expected.empty() ? "before" : folder / expected);
  EXPECT_EQ(loaded.state.calibration.endeY, "1000");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ProjectPictureLine,
    testing::Values(
        PictureLineCase{"PlainName", "Bild:kurve.bmp", "kurve.bmp"},
        PictureLineCase{"FolderPartsAreDropped", "Bild:../other/evil.png",
                        "evil.png"},
        PictureLineCase{"WindowsFoldersAreDropped", "Bild:C:\\Daten\\k.jpg",
                        "k.jpg"},
        PictureLineCase{"NulIsNoName",
                        std::string("Bild:victim.txt\0x.png", 21), ""},
        PictureLineCase{"ControlCharacterIsNoName", "Bild:a\x01.png", ""},
        PictureLineCase{"ParentFolderIsNoName", "Bild:..", ""},
        PictureLineCase{"DotIsNoName", "Bild:.", ""},
        PictureLineCase{"UntaggedParentFolderIsNoName", "..", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Every field of a reading in file order, as text, for comparing readings.
std::vector<std::optional<std::string>> Flatten(const ProjectReading& r) {
  // Prints each field in file order, with an empty entry where a field is absent, so two readings
  // compare as lists. Entries 0 to 34 come one from each of the first 35 lines, in line order; 35
  // is the list and 36 the statistics.
  std::vector<std::optional<std::string>> out;
  auto add = [&](const auto& field) {
    if (!field) {
      out.emplace_back();
      return;
    }
    std::ostringstream text;
    // Booleans come out as 0 or 1 through operator<<.
    text << *field;
    out.push_back(text.str());
  };
  add(r.bild);
  add(r.windowState);
  add(r.window.width);
  add(r.window.height);
  add(r.window.left);
  add(r.window.top);
  for (const auto* bar : {&r.xAchse, &r.xTick, &r.yAchse, &r.yTick}) {
    add(bar->left);
    add(bar->width);
    add(bar->height);
    add(bar->top);
  }
  for (const auto* text : {&r.startX, &r.startY, &r.endeX, &r.endeY}) {
    add(*text);
  }
  add(r.logX);
  add(r.logY);
  for (const auto* text :
       {&r.formatX, &r.formatY, &r.achsendicke, &r.achsenfarbe,
        &r.mausCursorBild, &r.mausCursorAchsen}) {
    add(*text);
  }
  add(r.bildStrecken);
  add(r.txtErg);
  add(r.txtAvg);
  return out;
}

TEST(ProjectReader, TruncationAtEveryLineReadsWhatIsThere) {
  const std::vector<std::string> lines = SplitLines(kKnownFile);
  const auto full = Flatten(ReadProjectFile(kKnownFile));
  ASSERT_EQ(full.size(), 37u);
  for (const auto& field : full) ASSERT_TRUE(field.has_value());
  constexpr int kListStart = 35;
  constexpr int kListEnd = 40;
  constexpr int kStatsStart = 41;
  const int statsEnd = int(lines.size()) - 1;
  ASSERT_EQ(lines[kListEnd], "txtErg Ende:\\\\");

  // Tries every prefix, from no lines to the whole file, each also with the first 3 bytes of the
  // following line.
  for (int kept = 0; kept <= int(lines.size()); ++kept) {
    std::vector<std::string> head(lines.begin(), lines.begin() + kept);
    std::string text = JoinLines(head);
    // Cut at the line's end, and within the next line.
    const std::string cutInLine =
        kept < int(lines.size()) ? text + lines[kept].substr(0, 3) : text;
    for (const std::string& cut : {text, cutInLine}) {
      SCOPED_TRACE("lines kept: " + std::to_string(kept) +
                   (cut == text ? "" : " and part of the next"));
      const auto r = Flatten(ReadProjectFile(cut));
      // A line cut inside still counts as a line; what it holds is open.
      const int firstMissing = cut == text ? kept : kept + 1;
      // A single-line field must equal the full reading when its line is whole and be absent when
      // its line is missing. A field whose line is cut is not checked.
      for (int i = 0; i < 35; ++i) {
        if (i < kept) {
          EXPECT_EQ(r[i], full[i]) << i;
        } else if (i >= firstMissing) {
          EXPECT_FALSE(r[i]) << i;
        }
      }
      // A block must be absent when its start line is missing and complete once its end line is
      // in. In between, only part of it is read, and that part is not checked.
      if (firstMissing <= kListStart) {
        EXPECT_FALSE(r[35]);
      } else if (kept > kListEnd) {
        EXPECT_EQ(r[35], full[35]);
      }
      if (firstMissing <= kStatsStart) {
        EXPECT_FALSE(r[36]);
      } else if (kept > statsEnd) {
        EXPECT_EQ(r[36], full[36]);
      }
    }
  }
}

TEST(ProjectExtras, FollowTheFileWhereTheBlocksHaveEnded) {
  ProjectValues values{};
  values.bild = "kurve.bmp";
  values.txtErg = "1\t2\r\n";
  values.txtAvg = "stats";
  const std::string plain = ProjectFileText(values, '.');
  values.extras = {{"Seite:", "5"}, {"Gerade:", "1;2\r\n3"}};
  const std::string text = ProjectFileText(values, '.');

  // The fixed lines and both blocks are what they were, byte for byte; the
  // extras follow, a line break in a value written as a blank.
  EXPECT_EQ(text, plain + "Seite:5\r\nGerade:1;2  3\r\n");
  const ProjectReading withExtras = ReadProjectFile(text);
  // The fixed fields read the same with the extras after them.
  EXPECT_EQ(Flatten(withExtras), Flatten(ReadProjectFile(plain)));
  EXPECT_EQ(withExtras.extras,
            (ProjectExtras{{"Seite:", "5"}, {"Gerade:", "1;2  3"}}));
  EXPECT_EQ(ExtraValue(withExtras.extras, "Gerade:"), "1;2  3");
  // ExtraValue matches the tag with its colon, so "Seite" alone finds nothing.
  EXPECT_FALSE(ExtraValue(withExtras.extras, "Seite"));
}

TEST(ProjectExtras, AreReadOnlyAfterTheStatisticsEndLine) {
  const std::vector<std::string> lines = SplitLines(kKnownFile);
  // Cut before the statistics' end line: what follows belongs to the block.
  const std::string cut =
      JoinLines({lines.begin(), lines.end() - 1}) + "Seite:5\r\n";
  // Without its end line the statistics block runs to the file's end, so the tag line inside it
  // yields no extra.
  EXPECT_TRUE(ReadProjectFile(cut).extras.empty());
  const ProjectReading r = ReadProjectFile(std::string(kKnownFile) +
                                           "no colon\r\n:\r\nSeite:5:6\r\n" +
                                           std::string(70000, 'x') + ":\r\n");
  // After the end line, a line without a colon is skipped, and ":" gives the tag ":" with an empty
  // value. "Seite:5:6" splits at its first colon, and the line of 70,001 bytes yields no extra.
  EXPECT_EQ(r.extras, (ProjectExtras{{":", ""}, {"Seite:", "5:6"}}));
}

TEST(ProjectReader, FileEndingInsideTheListKeepsTheStatistics) {
  TempFolder folder;
  const std::vector<std::string> lines = SplitLines(kKnownFile);
  // The first 37 lines end after "1.5\t2", inside the list and before the statistics.
  WriteBytes(folder / "kurve.mnx",
             JoinLines({lines.begin(), lines.begin() + 37}));
  Loaded loaded;
  loaded.state.list = {"old\r\n", "old stats"};
  Load(loaded, folder / "kurve.mnx");
  // The list read so far is taken, the statistics keep their old text, and the settings before the
  // list are read.
  EXPECT_EQ(loaded.state.list.txtErg, "1.5\t2\r\n");
  EXPECT_EQ(loaded.state.list.txtAvg, "old stats");
  EXPECT_EQ(loaded.state.settings.achsendicke, "3");
}

TEST(ProjectReader, BinaryGarbageEndsQuietly) {
  TempFolder folder;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  // Runs 20 rounds of 4096 random bytes, with 200 \n bytes at multiples of 16 (at most 255 * 16 =
  // 4080). Each round ends with either a list end line or a lone \r, and the load must finish and
  // report the file read.
  for (int round = 0; round < 20; ++round) {
    std::string garbage(4096, '\0');
    for (char& c : garbage) c = static_cast<char>(byte(random));
    // Plenty of line ends, and some lines that look like markers.
    for (int i = 0; i < 200; ++i) garbage[byte(random) * 16] = '\n';
    garbage += round % 2 ? "\r\ntxtErg Ende:\\\\\r\n" : "\r";
    WriteBytes(folder / "kurve.mnx", garbage);
    Loaded loaded;
    Load(loaded, folder / "kurve.mnx");
    EXPECT_TRUE(loaded.read);
  }
}

TEST(ProjectReader, HundredMegabyteLineIsSkipped) {
  std::string text(100'000'000, 'x');
  text += "\r\nForm1.WindowState:2\r\nForm.Width:4000";
  const ProjectReading r = ReadProjectFile(text);
  EXPECT_FALSE(r.bild);
  EXPECT_EQ(r.windowState, 2);
  EXPECT_EQ(r.window.width, 4000);
  EXPECT_FALSE(r.window.height);
  EXPECT_FALSE(r.txtErg);
}

TEST(ProjectReader, LinuxLineEndsAreRead) {
  // A lone \n ends a line as well.
  const ProjectReading r = ReadProjectFile("Bild:a.bmp\nForm1.WindowState:1\n");
  EXPECT_EQ(r.bild, "a.bmp");
  EXPECT_EQ(r.windowState, 1);
}

struct EncodingCase {
  std::string name;
  std::string bytes;
  std::string text;
};

class FileText : public testing::TestWithParam<EncodingCase> {};

TEST_P(FileText, IsUtf8WhenValidElseWindows1252) {
  std::string text;
  // The byte order mark is removed first. The rest is kept when it is valid UTF-8 and is otherwise
  // converted byte by byte as Windows-1252.
  AppendFileText(text, WithoutByteOrderMark(GetParam().bytes));
  EXPECT_EQ(text, GetParam().text);
}

// Overlong forms, surrogates, a cut sequence and code points beyond Unicode all count as invalid
// UTF-8, so even their lead bytes are converted one by one. A byte with no Windows-1252 character
// keeps its own value as the code point.
INSTANTIATE_TEST_SUITE_P(
    Encodings, FileText,
    testing::Values(
        EncodingCase{"AsciiStays", "Bild:a.bmp\r\n", "Bild:a.bmp\r\n"},
        EncodingCase{"Utf8Stays", "K\xC3\xBCrve \xE2\x82\xAC \xF0\x9F\x93\x88",
                     "K\xC3\xBCrve \xE2\x82\xAC \xF0\x9F\x93\x88"},
        EncodingCase{"ByteOrderMarkDropped",
                     "\xEF\xBB\xBF"
                     "Bild:",
                     "Bild:"},
        EncodingCase{"Windows1252Umlaut", "K\xFCrve", "K\xC3\xBCrve"},
        EncodingCase{"Windows1252EuroAndQuotes", "\x80\x93\x84",
                     "\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9E"},
        EncodingCase{"UnassignedByteKeepsItsCodePoint", "\x81", "\xC2\x81"},
        EncodingCase{"OverlongIsNotUtf8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        EncodingCase{"SurrogateIsNotUtf8", "\xED\xA0\x80",
                     "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        EncodingCase{"CutSequenceIsNotUtf8", "a\xC3", "a\xC3\x83"},
        EncodingCase{"BeyondUnicodeIsNotUtf8", "\xF4\x90\x80\x80",
                     "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"}),
    [](const testing::TestParamInfo<EncodingCase>& info) {
      return info.param.name;
    });

TEST(ProjectReader, Windows1252FileGivesUtf8Names) {
  TempFolder folder;
  std::vector<std::string> lines = SplitLines(kKnownFile);
  lines[0] = "Bild:K\xFCrve.bmp";
  lines[22] = "txtStartX:\xB5m";
  WriteBytes(folder / "kurve.mnx", JoinLines(lines));
  Loaded loaded;
  Load(loaded, folder / "kurve.mnx");
  EXPECT_EQ(loaded.state.picture.lblpfad, folder / "K\xC3\xBCrve.bmp");
  EXPECT_EQ(loaded.state.calibration.startX, "\xC2\xB5m");
}

TEST(ProjectSave, NoPicturePathWritesNothingAndSaysWhy) {
  // Whether ".mnx" exists in the working folder is compared before and after, since nothing may be
  // written without a picture path.
  const bool existedBefore = fs::exists(".mnx");
  FakePlatform platform;
  EXPECT_EQ(ProjektSpeichern(Form1State{}, platform), std::nullopt);
  EXPECT_EQ(fs::exists(".mnx"), existedBefore);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].caption, "Mensurix");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Warning);
  // Exactly one warning, whose text mentions the picture.
  EXPECT_NE(platform.messages[0].text.find("picture"), std::string::npos);
}

TEST(ProjectSave, ReplacesTheOldFileWholeAndKeepsItsPermissions) {
  TempFolder folder;
  const std::string path = folder / "kurve.mnx";
  // 100,000 bytes, longer than the new text, so any leftover of the old file would show in the
  // comparison.
  WriteBytes(path, std::string(100'000, 'o'));
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write |
                            fs::perms::group_read);
  FakePlatform platform;
  platform.decimalSeparator = ',';
  ASSERT_EQ(ProjektSpeichern(KnownState(folder / "kurve.bmp"), platform), path);
  EXPECT_EQ(ReadBytes(path), kKnownFile);
  // Only the project file remains in the folder, and its permission bits are those of the file it
  // replaced.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"kurve.mnx"});
  EXPECT_EQ(
      fs::status(path).permissions() & fs::perms::all,
      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ProjectSave, LineBreaksInTextFieldsKeepTheLinesInPlace) {
  TempFolder folder;
  Form1State s = KnownState(folder / "kurve.bmp");
  // Each CR and each LF in a value becomes a blank, so "1\r\n2" is written as "1  2" and every
  // later line keeps its place.
  s.calibration.startX = "1\r\n2";
  s.calibration.formatY = "0.0\n";
  FakePlatform platform;
  ASSERT_TRUE(ProjektSpeichern(s, platform));
  const std::vector<std::string> lines =
      SplitLines(ReadBytes(folder / "kurve.mnx"));
  ASSERT_EQ(lines.size(), SplitLines(kKnownFile).size());
  EXPECT_EQ(lines[22], "txtStartX:1  2");
  EXPECT_EQ(lines[29], "txtFormatY:0.0 ");
  EXPECT_EQ(lines[30], "txtAchsendicke:3");
}

TEST(ProjectSave, LongPictureNameStillSaves) {
  TempFolder folder;
  // 240 k's followed by .bmp; the .mnx name has the same length.
  const std::string name(240, 'k');
  FakePlatform platform;
  EXPECT_EQ(ProjektSpeichern(KnownState(folder / (name + ".bmp")), platform),
            folder / (name + ".mnx"));
  EXPECT_TRUE(platform.messages.empty());
}

TEST(ProjectFiles, PathsWithANulAreRefused) {
  TempFolder folder;
  WriteBytes(folder / "victim.txt", "keep");
  // Up to its NUL this path names victim.txt. The write must report a result and leave "keep"
  // untouched, the existence check must answer no, and the read must report Missing.
  const std::string path = folder / "victim.txt" + std::string(1, '\0') + "x";
  EXPECT_TRUE(DateiSchreiben("overwritten", path).has_value());
  EXPECT_EQ(ReadBytes(folder / "victim.txt"), "keep");
  EXPECT_FALSE(DateiExistiert(path));
  EXPECT_EQ(DateiLesenSicher(path, 100).failure, ReadFailure::Missing);
}

TEST(ProjectSave, FailureKeepsTheOldFileAndNamesFileAndReason) {
  TempFolder folder;
  const std::string path = folder / "kurve.mnx";
  WriteBytes(path, "old project");
  // The old file is made readable only by its owner, so the save cannot write it.
  fs::permissions(path, fs::perms::owner_read);
  Form1State s = KnownState(folder / "kurve.bmp");
  const Form1State before = s;
  FakePlatform platform;
  // Saving returns nullopt, the old text stays, and no other file is left in the folder. One
  // warning names the path and "read-only", and the state is unchanged.
  EXPECT_EQ(ProjektSpeichern(s, platform), std::nullopt);
  EXPECT_EQ(ReadBytes(path), "old project");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"kurve.mnx"});
  ASSERT_EQ(platform.messages.size(), 1u);
  const FakePlatform::Message& m = platform.messages[0];
  EXPECT_EQ(m.caption, "Mensurix");
  EXPECT_EQ(m.icon, MessageIcon::Warning);
  EXPECT_NE(m.text.find(path), std::string::npos);
  EXPECT_NE(m.text.find("read-only"), std::string::npos);
  EXPECT_EQ(s.list.txtErg, before.list.txtErg);
}

TEST(ProjectSave, MissingFolderIsReportedAndNothingIsCreated) {
  TempFolder folder;
  FakePlatform platform;
  const Form1State s = KnownState(folder / "fehlt/kurve.bmp");
  EXPECT_EQ(ProjektSpeichern(s, platform), std::nullopt);
  // Nothing is created, not even the folder. The one message names the project path and the reason
  // "No such file".
  EXPECT_TRUE(folder.Names().empty());
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].text.find(folder / "fehlt/kurve.mnx"),
            std::string::npos);
  EXPECT_NE(platform.messages[0].text.find("No such file"), std::string::npos);
}

TEST(ProjectFiles, ExistenceCountsFilesAndFolders) {
  TempFolder folder;
  WriteBytes(folder / "a.mnx", "x\r\n");
  // An empty path does not exist, while a folder path ending in a separator does.
  EXPECT_FALSE(DateiExistiert(""));
  EXPECT_FALSE(DateiExistiert(folder / "fehlt.mnx"));
  EXPECT_TRUE(DateiExistiert(folder / "a.mnx"));
  EXPECT_TRUE(DateiExistiert(folder / ""));
}

}  // namespace
}  // namespace mnx
