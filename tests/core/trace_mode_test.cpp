/*
 * Drives trace mode through the form state as a user would. The fixture loads the form, sets a 400
 * by 300 picture, types calibration values, places the axis lines with two clicks and switches
 * trace mode on. The tests then cover the area a run works in, seeding a run by a press or setting
 * a box by a drag, how trace mode excludes the other click modes, how CurveLines samples a path,
 * and how ApplyTraceRun turns findings into list lines, one undo step and a message.
 */
#include "app/trace_mode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/form1_state.h"
#include "app/panels.h"
#include "app/picture_press.h"
#include "app/straighten_mode.h"
#include "app/trace_texts.h"
#include "measure/number_format.h"

namespace mnx {
namespace {

// Decimal separator passed to every call that formats numbers; the expected strings use a point.
constexpr char kSeparator = '.';

// Built-in text of a message, for comparing with what ApplyTraceRun returns.
std::string Text(const Message& message) {
  return std::string(message.builtIn);
}

// Splits the result list into lines at CR LF; the lists checked here end in CR LF, so there is no
// empty last line.
std::vector<std::string> Lines(const std::string& list) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t end = list.find("\r\n", at);
    lines.push_back(list.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// stod stops at the TAB, so this reads only the x value at the start of a list line.
double X(const std::string& line) { return std::stod(line); }

// A 400 x 300 picture whose x start line lies on picture x 50 and x end
// line on x 350, reading 0 and 300: one x unit per picture pixel. y reads 0
// at picture y 270 and 240 at y 30.
class TraceMode : public testing::Test {
 protected:
  void SetUp() override {
    Form_Load(s);
    s.picture.bildBreitePixel = 400;
    s.picture.bildHöhePixel = 300;
    s.view.picture = {400, 300};
    Form_Resize(s);
    s.calibration.startX = "0";
    s.calibration.endeX = "300";
    s.calibration.startY = "0";
    s.calibration.endeY = "240";
    s.calibration.formatX = "0.0";
    s.calibration.formatY = "0.0";
    // The axis definition: the first click (50, 30) sets x start and y end, and the second (350,
    // 270) sets x end and y start. That gives 300 / 300 = 1 x unit per pixel and 240 / 240 = 1 y
    // unit per pixel, with y growing upwards.
    PicAchsen_Click(s);
    Click(50, 30);
    Click(350, 270);
    // Switched on last, so the two clicks above go to the axis definition rather than seeding a
    // trace.
    SetTraceMode(s, true);
  }

  AreaPoint AreaOf(double x, double y) const {
    // Dereferences the optional, so this assumes the view has a picture to map into.
    return *FittedView(s).AreaFromPicture({x, y});
  }
  // A press and a release at picture pixel (x, y).
  void Click(double x, double y) {
    const AreaPoint a = AreaOf(x, y);
    imgBild_MouseDown(s, {MouseButton::Left, float(a.x), float(a.y), {}},
                      kSeparator);
    // Only trace mode takes a release; in other modes the press alone acts.
    if (s.modes.trace) TraceRelease(s, float(a.x), float(a.y));
  }
  void Drag(CurvePoint from, CurvePoint to) {
    const AreaPoint a = AreaOf(from.x, from.y), b = AreaOf(to.x, to.y);
    imgBild_MouseDown(s, {MouseButton::Left, float(a.x), float(a.y), {}},
                      kSeparator);
    // One move to the midpoint between press and release, as a dragging pointer would make.
    TraceDrag(s, float((a.x + b.x) / 2), float((a.y + b.y) / 2));
    TraceRelease(s, float(b.x), float(b.y));
  }
  // A straight path across the x range, a point per pixel.
  static std::vector<CurvePoint> Across(double y) {
    std::vector<CurvePoint> path;
    // 301 points, one per pixel from the x start line to the x end line.
    for (int x = 50; x <= 350; ++x) path.push_back({double(x), y});
    return path;
  }

  Form1State s;
};

TEST_F(TraceMode, WorksBetweenTheLinesInPicturePixels) {
  const TraceFrame frame = FrameOf(s);
  // The curve area spans from one x line to the other, over the full picture height.
  const Area curve = *RunArea(frame, TraceTask::kCurve);
  EXPECT_NEAR(curve.left, 50, 0.05);
  EXPECT_NEAR(curve.right, 350, 0.05);
  EXPECT_EQ(curve.top, 0);
  EXPECT_EQ(curve.bottom, 300);
  const Area markers = *RunArea(frame, TraceTask::kMarkers);
  // The marker area is also held between the y lines, at 30 and 270.
  EXPECT_NEAR(markers.top, 30, 0.05);
  EXPECT_NEAR(markers.bottom, 270, 0.05);
  // Picture point (200.5, 150) reads x 200.5 - 50 = 150.5 and y 270 - 150 = 120.0.
  EXPECT_EQ(ReadingAt(frame, {200.5, 150}, kSeparator), "150.5\t120.0");
}

TEST_F(TraceMode, GivesNoAreaWithoutNumbersOrPicture) {
  // Each copy breaks one input (equal x values, y values that are not numbers, or no picture), and
  // each gives no area.
  Form1State same = s;
  same.calibration.endeX = "0";  // every place reads the same x
  EXPECT_FALSE(RunArea(FrameOf(same), TraceTask::kCurve));
  Form1State text = s;
  text.calibration.startY = "a";
  text.calibration.endeY = "b";
  EXPECT_FALSE(RunArea(FrameOf(text), TraceTask::kMarkers));
  Form1State none = s;
  none.view.picture = {0, 0};
  EXPECT_FALSE(RunArea(FrameOf(none), TraceTask::kCurve));
}

// A right press does not seed, and a left click seeds without touching the list. BeginTraceRun
// uses up the seed, so a second call gives nothing. With equal x values a run still starts but
// reports kNoArea.
TEST_F(TraceMode, PressSeedsARunAndAddsNoPoint) {
  EXPECT_EQ(PressModeOf(s), PressMode::TraceSeed);
  const std::string list = s.list.txtErg;
  const AreaPoint a = AreaOf(100, 100);
  imgBild_MouseDown(s, {MouseButton::Right, float(a.x), float(a.y), {}},
                    kSeparator);
  EXPECT_FALSE(s.trace.seed);
  Click(100, 100);
  EXPECT_EQ(s.list.txtErg, list);
  const std::optional<TraceStart> start = BeginTraceRun(s);
  ASSERT_TRUE(start);
  EXPECT_EQ(start->status, ExtractStatus::kDone);
  EXPECT_NEAR(start->click.x, 100, 0.05);
  EXPECT_NEAR(start->click.y, 100, 0.05);
  EXPECT_FALSE(s.trace.seed);
  EXPECT_FALSE(BeginTraceRun(s));

  s.calibration.endeX = "0";
  Click(100, 100);
  EXPECT_EQ(BeginTraceRun(s)->status, ExtractStatus::kNoArea);
}

// A drag larger than a wobble sets a box, and later runs use it even when seeded by a click. A
// right press clears the box, so the area again reaches the x end at 350. Switching trace mode off
// also drops a box.
TEST_F(TraceMode, ADraggedBoxIsTheAreaUntilARightClick) {
  Drag({100, 80}, {250, 200});
  EXPECT_FALSE(s.trace.seed);
  Click(150, 150);
  const TraceStart start = *BeginTraceRun(s);
  EXPECT_NEAR(start.area.left, 100, 0.05);
  EXPECT_NEAR(start.area.top, 80, 0.05);
  EXPECT_NEAR(start.area.right, 250, 0.05);
  EXPECT_NEAR(start.area.bottom, 200, 0.05);

  // A wobble of a pixel while clicking is a click.
  Drag({150, 150}, {151, 150});
  ASSERT_TRUE(s.trace.seed);
  EXPECT_NEAR(BeginTraceRun(s)->area.right, 250, 0.05);

  const AreaPoint a = AreaOf(150, 150);
  imgBild_MouseDown(s, {MouseButton::Right, float(a.x), float(a.y), {}},
                    kSeparator);
  Click(150, 150);
  EXPECT_NEAR(BeginTraceRun(s)->area.right, 350, 0.05);
  Drag({100, 80}, {250, 200});
  SetTraceMode(s, false);
  EXPECT_FALSE(s.trace.box);
}

// Turning on straighten mode, the two-click axis mode or the help switches trace off. Turning
// trace on switches each of them off and clears the axis button's border. The press mode follows
// trace mode.
TEST_F(TraceMode, ExcludesTheOtherClickModesAndTheHelp) {
  SetTraceMode(s, true);
  StraightenModeToggle(s);
  EXPECT_FALSE(s.modes.trace);
  SetTraceMode(s, true);
  EXPECT_FALSE(s.straighten.on);
  PicAchsen_Click(s);
  EXPECT_FALSE(s.modes.trace);
  SetTraceMode(s, true);
  EXPECT_EQ(s.modes.achsenDurchKlick, 0);
  EXPECT_FALSE(s.panels.picAchsenBorder);
  picHelp_Click(s);
  EXPECT_FALSE(s.modes.trace);
  SetTraceMode(s, true);
  EXPECT_EQ(s.modes.helpModus, 0);
  EXPECT_EQ(PressModeOf(s), PressMode::TraceSeed);
  SetTraceMode(s, false);
  EXPECT_EQ(PressModeOf(s), PressMode::Point);
}

TEST_F(TraceMode, PixelStepsStartAtTheCurvesStartInOrderOfX) {
  TraceOptions options;
  options.pixelStep = 10;
  const auto traced = CurveLines(FrameOf(s), Across(150), options, kSeparator);
  ASSERT_EQ(traced.status, ExtractStatus::kDone);
  // 10-pixel steps over 300 pixels give 31 samples, at x 0, 10, ..., 300, since one unit is one
  // pixel.
  ASSERT_EQ(traced.lines.size(), 31u);
  for (std::size_t i = 0; i < traced.lines.size(); ++i) {
    EXPECT_NEAR(X(traced.lines[i]), 10.0 * i, 0.1001) << traced.lines[i];
  }
}

TEST_F(TraceMode, DataStepsLieExactlyOnTheStepsOfALogAxis) {
  s.calibration.logX = true;
  // On the log axis the x lines read 10^0 and 10^3, so a data step of 0.5 is half a decade.
  s.calibration.endeX = "3";  // 1 to 1000 over 300 px
  s.calibration.formatX = "0.0000E+00";
  TraceOptions options;
  options.stepUnit = StepUnit::kData;
  options.dataStep = 0.5;  // half a decade
  const auto traced = CurveLines(FrameOf(s), Across(150), options, kSeparator);
  ASSERT_EQ(traced.status, ExtractStatus::kDone);
  // The path reaches from about 0 to about 3 decades; the end steps lie on
  // it or just beside it.
  ASSERT_GE(traced.lines.size(), 5u);
  ASSERT_LE(traced.lines.size(), 7u);
  // The first exponent is rounded to the nearest half, and each later line must format exactly as
  // 10 to that exponent plus 0.5 per step.
  const double first = std::round(std::log10(X(traced.lines[0])) * 2) / 2;
  for (std::size_t i = 0; i < traced.lines.size(); ++i) {
    const std::string x =
        FormatNumber(std::pow(10.0, first + 0.5 * i), "0.0000E+00", '.');
    EXPECT_EQ(traced.lines[i].substr(0, traced.lines[i].find('\t')), x);
  }
}

TEST_F(TraceMode, PathOrderKeepsALoopInItsOrder) {
  // Right along y 100, down to y 200 and back left: every 50 px along it
  // by pixels; by x, the turn gives its x once.
  std::vector<CurvePoint> path;
  for (int x = 100; x <= 200; ++x) path.push_back({double(x), 100});
  for (int x = 200; x >= 100; --x) path.push_back({double(x), 200});
  TraceOptions options;
  options.pathOrder = true;
  options.pixelStep = 50;
  const auto along = CurveLines(FrameOf(s), path, options, kSeparator);
  std::vector<double> xs;
  for (const std::string& line : along.lines) xs.push_back(X(line));
  // Steps fall at path distances 0, 50, ... 300. Pixels 100, 150 and 200 read 50, 100 and 150. The
  // 100-pixel jump down at x 200 gives 150 twice more, and the way back gives 100 and 50.
  EXPECT_EQ(xs, (std::vector<double>{50, 100, 150, 150, 150, 100, 50}));

  options.stepUnit = StepUnit::kData;
  options.dataStep = 50;
  xs.clear();
  for (const std::string& line :
       CurveLines(FrameOf(s), path, options, kSeparator).lines) {
    xs.push_back(X(line));
  }
  // By data steps of 50, the turn gives x 150 only once.
  EXPECT_EQ(xs, (std::vector<double>{50, 100, 150, 100, 50}));
}

TEST_F(TraceMode, ARunAddsItsPointsAsOneStep) {
  // The fourth line is at x 30, so the start's options step 10 pixels, and 270 - 150 gives y 120.
  // The whole run is one undo step. A note is appended when the curve's last end is kCurveEnds
  // rather than the area edge.
  const TraceStart start = *[this] {
    Click(200, 150);
    return BeginTraceRun(s);
  }();
  TraceFindings found;
  found.trace.path = Across(150);
  found.trace.firstEnd = found.trace.lastEnd = TraceEnd::kAreaEdge;
  const std::string message = ApplyTraceRun(s, start, found, kSeparator);
  EXPECT_EQ(message, "31 points added, x from 0.0 to 300.0.");
  EXPECT_EQ(Lines(s.list.txtErg).size(), 31u);
  EXPECT_EQ(Lines(s.list.txtErg)[3], "30.0\t120.0");
  ASSERT_TRUE(UndoListChange(s.list, s.calibration, s.tilt, kSeparator));
  EXPECT_EQ(s.list.txtErg, "");

  found.trace.lastEnd = TraceEnd::kCurveEnds;
  EXPECT_EQ(
      ApplyTraceRun(s, start, found, kSeparator),
      "31 points added, x from 0.0 to 300.0. " + Text(kTraceStoppedShort));
}

TEST_F(TraceMode, AFailedRunAddsNothingAndSaysWhy) {
  Click(200, 150);
  TraceStart start = *BeginTraceRun(s);
  struct Case {
    ExtractStatus status;
    Message message;
  };
  // Each failed status gives only its message, even with a path found, and adds no line.
  for (const Case& c :
       {Case{ExtractStatus::kCancelled, kTraceCancelled},
        Case{ExtractStatus::kMatchesEverything, kTraceEverything},
        Case{ExtractStatus::kOneColour, kTraceOneColour},
        Case{ExtractStatus::kNothingNearClick, kTraceNothingNear}}) {
    TraceFindings found;
    found.status = c.status;
    found.trace.path = Across(150);  // what a cancelled run had found
    EXPECT_EQ(ApplyTraceRun(s, start, found, kSeparator), Text(c.message));
    EXPECT_EQ(s.list.txtErg, "");
  }
  TraceFindings found;
  found.trace.path = Across(150);
  start.options.stepUnit = StepUnit::kData;
  // 300 units in steps of a millionth would need about 3e8 points.
  start.options.dataStep = 1e-6;
  EXPECT_EQ(ApplyTraceRun(s, start, found, kSeparator), Text(kTraceTooMany));
  start.status = ExtractStatus::kNoArea;
  EXPECT_EQ(ApplyTraceRun(s, start, found, kSeparator), Text(kTraceNoArea));
  EXPECT_EQ(s.list.txtErg, "");
  // None of the failures left an undo step behind.
  EXPECT_FALSE(s.list.history.CanUndo());
}

// Centres are picture pixels: (100, 150) reads 50.0 and 120.0, and (200, 150) reads 150.0 and
// 120.0. The message gives the counts from the findings as they stand.
TEST_F(TraceMode, MarkersAddTheirCentresAndCountTheClumps) {
  s.trace.options.task = TraceTask::kMarkers;
  Click(100, 100);
  const TraceStart start = *BeginTraceRun(s);
  TraceFindings found;
  found.markers.centres = {{100, 150}, {200, 150}};
  found.markers.splitPairs = 1;
  found.markers.clumps = 2;
  found.markers.markersInClumps = 7;
  EXPECT_EQ(ApplyTraceRun(s, start, found, kSeparator),
            "2 markers added. 1 pairs of touching markers were split. 2 "
            "clumps of about 7 markers together were left out.");
  EXPECT_EQ(s.list.txtErg, "50.0\t120.0\r\n150.0\t120.0\r\n");
}

// A 100-pixel picture shown one to one gives the fallback reach; one reduced 10 to 1 gives 40; an
// extreme reduction is clamped to the maximum.
TEST(ClickReach, GrowsWithThePicturesReductionOnTheScreen) {
  ViewTransform view;
  view.fitted = {0, 0, 1500, 1500};  // 100 screen pixels at 15 twips
  view.pictureWidth = view.pictureHeight = 100;
  EXPECT_EQ(ClickReach(view), kReachRange.fallback);
  view.pictureWidth = view.pictureHeight = 1000;  // 10 per screen pixel
  EXPECT_EQ(ClickReach(view), 40);
  view.pictureWidth = view.pictureHeight = 100000;
  EXPECT_EQ(ClickReach(view), kReachRange.maximum);
}

}  // namespace
}  // namespace mnx
