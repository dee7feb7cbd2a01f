#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "axes/bars.h"
#include "extract/extract_settings.h"
#include "extract/markers.h"
#include "extract/pixels.h"
#include "extract/trace.h"
#include "geometry.h"
#include "i18n/language_choice.h"
#include "measure/calibration.h"
#include "view/view_transform.h"

namespace mnx {

struct Form1State;

// What a click in the trace mode does: follow the curve under it, or find
// every marker like the one under it.
enum class TraceTask { kCurve, kMarkers };

// How the step between a curve's points is counted: in picture pixels, or
// in the x axis' own units (on a log axis, its exponent).
enum class StepUnit { kPixels, kData };

// The trace panel's settings.
struct TraceOptions {
  TraceTask task = TraceTask::kCurve;
  double tolerance = kToleranceRange.fallback;
  StepUnit stepUnit = StepUnit::kPixels;
  double pixelStep = kPixelStepRange.fallback;
  double dataStep = 1;
  double gapLimit = kGapLimitRange.fallback;
  bool pathOrder = false;
};

// A box the user dragged over the picture, corners in picture-area twips.
struct TraceBox {
  AreaPoint from;
  AreaPoint to;
};

struct TraceModeState {
  TraceOptions options;
  // Where the left button went down in the mode, while it is held, and
  // whether it has moved far enough since to drag a box.
  std::optional<AreaPoint> pressed;
  bool dragging = false;
  // Runs work inside it in place of the bars' range; the box being dragged
  // while the button is held.
  std::optional<TraceBox> box;
  // A click on the picture in the mode (picture-area twips), waiting for the
  // window to run the trace or the marker search from it.
  std::optional<AreaPoint> seed;
};

// Turns the trace mode on or off. It shares the list column with the
// two-click definition and the key help, so turning it on ends both.
void SetTraceMode(Form1State& s, bool on);

// A press over the picture in the trace mode: the left button starts a
// click or a drag; any other clears the box.
void TracePress(Form1State& s, float x, float y, bool leftButton);
// The pointer moved with the left button held: a drag of more than a few
// screen pixels is a box.
void TraceDrag(Form1State& s, float x, float y);
// The left button came up: a drag leaves its box, a click becomes the seed
// of a run.
void TraceRelease(Form1State& s, float x, float y);

// What converts a run's picture pixels into list lines: the calibration,
// the bars and the view as they stood when the run began, so nothing the
// user does meanwhile mixes into one run.
struct TraceFrame {
  Calibration calibration;
  Bars bars;
  Rect imgBild;
  ViewTransform view;
};
TraceFrame FrameOf(const Form1State& s);

// Where a run works, in picture pixels: the dragged box, else for a curve
// the x range between the x start and x end lines over the picture's
// height, for markers the box between the bars. None when there is no
// picture, the area holds none of its pixels or the calibration gives no
// numbers.
std::optional<Area> RunArea(const TraceFrame& frame, TraceTask task,
                            const std::optional<TraceBox>& box = {});

// How far from a click the curve or marker may lie, in picture pixels: a
// few screen pixels, however much the picture is reduced on the screen.
double ClickReach(const ViewTransform& view);

// A picture point read as a click there reads it: "x TAB y" in the axes'
// patterns.
std::string ReadingAt(const TraceFrame& frame, CurvePoint p,
                      char decimalSeparator);

struct TraceLines {
  ExtractStatus status = ExtractStatus::kDone;
  std::vector<std::string> lines;
};

// The lines of a traced centre line at the panel's step, by x or along the
// path. A step in data units puts the points exactly at multiples of the
// step (the x axis' own units: exponents on a log axis).
TraceLines CurveLines(const TraceFrame& frame, std::span<const CurvePoint> path,
                      const TraceOptions& options, char decimalSeparator);

// The lines of the markers' centres, in their order (by x).
std::vector<std::string> MarkerLines(const TraceFrame& frame,
                                     std::span<const CurvePoint> centres,
                                     char decimalSeparator);

// A run about to start from the seed of a press: what converts its
// points, the panel's settings, where it works and the click, all in
// picture pixels. kNoArea when the bars give no area or the click lies
// beside the picture.
struct TraceStart {
  ExtractStatus status = ExtractStatus::kDone;
  TraceFrame frame;
  TraceOptions options;
  Area area;
  CurvePoint click;
  double reach = kReachRange.fallback;
};
// Takes the seed; none when there is none.
std::optional<TraceStart> BeginTraceRun(Form1State& s);

// What a run found.
struct TraceFindings {
  ExtractStatus status = ExtractStatus::kDone;
  TraceResult trace;
  MarkerResult markers;
};

// Appends what the run found to the list as one step of its history (a run
// that failed or was cancelled adds nothing) and gives the panel's line.
std::string ApplyTraceRun(Form1State& s, const TraceStart& start,
                          const TraceFindings& found, char decimalSeparator);

// The panel's line about what to do next.
std::string TraceHint(const Localisation& sprache, TraceTask task);

// The panel's line after a run: why nothing was added, or what was and how
// far the curve was followed.
std::string TraceFailure(const Localisation& sprache, ExtractStatus status);
std::string CurveOutcome(const Localisation& sprache,
                         const std::vector<std::string>& lines,
                         const TraceResult& result);
std::string MarkerOutcome(const Localisation& sprache,
                          const MarkerResult& result);

}  // namespace mnx
