/*
 * Turns pointer gestures in the trace mode into list lines and a panel message. TracePress,
 * TraceDrag and TraceRelease turn a left-button gesture into either a dragged box or a seed click,
 * both kept in Form1State. BeginTraceRun takes the seed, fixes the calibration, bars and view in a
 * TraceFrame, and works out the area, the click and its reach in picture pixels. The search itself
 * runs elsewhere; ApplyTraceRun takes its findings together with that TraceStart and writes "x TAB
 * y" lines to the list. A run therefore needs TraceRelease to have set a seed, then BeginTraceRun,
 * then ApplyTraceRun with the same TraceStart.
 */
#include "app/trace_mode.h"

#include <algorithm>
#include <cmath>

#include "app/form1_state.h"
#include "app/straighten_mode.h"
#include "app/trace_texts.h"
#include "extract/path_sampling.h"
#include "i18n/text_lookup.h"
#include "measure/axis_scale.h"
#include "measure/number_format.h"

namespace mnx {

namespace {

// A zero or non-finite factor, or a non-finite start, gives no numbers, so RunArea refuses the
// run.
bool Usable(const AxisScale& axis) {
  return axis.factor != 0 && std::isfinite(axis.factor) &&
         std::isfinite(axis.start);
}

// On a log axis the units are the exponent, so 2 units read as 100; on a linear axis the units are
// the value.
double ValueOf(const AxisScale& axis, double units) {
  return axis.log ? std::pow(10.0, units) : units;
}

// Puts the values in for %1, %2, … in order; for example kTraceCurveDone with {"5", "0", "4"}
// reads "5 points added, x from 0 to 4."
std::string Filled(const Localisation& sprache, const Message& message,
                   std::initializer_list<std::string> values) {
  std::string text = MessageText(sprache, message);
  int n = 1;
  for (const std::string& value : values) {
    text = TextErsetzen(std::move(text), "%" + std::to_string(n++), value);
  }
  return text;
}

// Without a tab, find gives npos and the whole line is returned.
std::string XField(const std::string& line) {
  return line.substr(0, line.find('\t'));
}

}  // namespace

// Both switching on and switching off drop any seed, press, drag or box, so a half-done gesture
// never carries over. Form_Resize runs either way to lay the window out again.
void SetTraceMode(Form1State& s, bool on) {
  s.modes.trace = on;
  s.trace.seed.reset();
  s.trace.pressed.reset();
  s.trace.dragging = false;
  s.trace.box.reset();
  if (on) {
    LeaveStraightenMode(s);
    s.modes.achsenDurchKlick = 0;
    s.modes.helpModus = 0;
    s.panels.picAchsenBorder = false;
    s.panels.picHelpBorder = false;
  }
  Form_Resize(s);
}

// A left press keeps the box of an earlier drag; a click then runs inside it. Only a press of
// another button clears it.
void TracePress(Form1State& s, float x, float y, bool leftButton) {
  if (leftButton) {
    s.trace.pressed = AreaPoint{x, y};
    s.trace.dragging = false;
  } else {
    s.trace.box.reset();
  }
}

void TraceDrag(Form1State& s, float x, float y) {
  if (!s.trace.pressed) return;
  // A hand that wobbles while it clicks drags no box.
  constexpr double kScreenPixels = 4;
  // The threshold in twips: with 15 twips per screen pixel it is 60 twips.
  const double reach = kScreenPixels * s.view.screen.twipsPerPixel;
  const AreaPoint from = *s.trace.pressed;
  // Once a drag has started it stays a drag, even if the pointer comes back near the press point.
  if (s.trace.dragging || std::hypot(x - from.x, y - from.y) > reach) {
    s.trace.dragging = true;
    s.trace.box = TraceBox{from, {x, y}};
  }
}

void TraceRelease(Form1State& s, float x, float y) {
  if (!s.trace.pressed) return;
  // Re-checking at the release point turns a fast move-and-release without move events into a drag
  // as well.
  TraceDrag(s, x, y);
  if (!s.trace.dragging) s.trace.seed = s.trace.pressed;
  s.trace.pressed.reset();
  s.trace.dragging = false;
}

// The members are held by value, so later changes to the window's state do not reach a run.
TraceFrame FrameOf(const Form1State& s) {
  return {s.calibration, s.bars, s.layout.imgBild, FittedView(s)};
}

std::optional<Area> RunArea(const TraceFrame& frame, TraceTask task,
                            const std::optional<TraceBox>& box) {
  const ViewTransform& view = frame.view;
  if (!view.HasPicture()) return std::nullopt;
  const ConversionScales scales = ScalesOf(frame.calibration, frame.bars);
  if (!Usable(scales.x) || !Usable(scales.y)) return std::nullopt;
  const int width = int(view.pictureWidth), height = int(view.pictureHeight);
  // A dragged box replaces the bars' range for either task.
  if (box) {
    const auto from = view.PictureFromArea(box->from);
    const auto to = view.PictureFromArea(box->to);
    const Area dragged{from->x, from->y, to->x, to->y};
    // The box must hold at least one of the picture's pixels.
    if (PixelsIn(dragged, width, height).Empty()) return std::nullopt;
    return dragged;
  }
  // The bars' reference positions are offset by imgBild's left and top to get picture-area
  // coordinates before they are turned into picture pixels.
  const ReferencePositions r = ReferencePositionsOf(frame.bars);
  const double left = frame.imgBild.left, top = frame.imgBild.top;
  const auto start = view.PictureFromArea({r.xs - left, r.ye - top});
  const auto end = view.PictureFromArea({r.xe - left, r.ys - top});
  if (!start || !end) return std::nullopt;
  // The top-left corner comes from (x start, y end) and the bottom-right from (x end, y start). A
  // curve keeps only the x span, over the full height.
  const Area area = task == TraceTask::kCurve
                        ? XRange(start->x, end->x, height)
                        : Area{start->x, start->y, end->x, end->y};
  if (PixelsIn(area, width, height).Empty()) return std::nullopt;
  return area;
}

// Dividing by the smaller of the two twips-per-picture-pixel scales gives the larger reach when
// the axes are scaled unevenly.
double ClickReach(const ViewTransform& view) {
  constexpr double kScreenPixels = 4;
  const auto scale = view.TwipsPerPicturePixel();
  if (!scale || !(scale->x > 0) || !(scale->y > 0)) {
    return kReachRange.fallback;
  }
  // Picture pixels per screen pixel. For example, 15 twips per screen pixel over 30 twips per
  // picture pixel gives 0.5, so the raw reach is 2. It is then raised to at least the fallback and
  // kept within kReachRange.
  const double perScreenPixel =
      view.screen.twipsPerPixel / std::min(scale->x, scale->y);
  return Within(kReachRange,
                std::max(kReachRange.fallback, kScreenPixels * perScreenPixel));
}

// A point that does not map into the picture area gives an empty string.
std::string ReadingAt(const TraceFrame& frame, CurvePoint p,
                      char decimalSeparator) {
  const auto at = frame.view.AreaFromPicture({p.x, p.y});
  if (!at) return {};
  return KoordinatenBerechnen(frame.calibration, frame.bars, frame.imgBild,
                              static_cast<float>(at->x),
                              static_cast<float>(at->y), decimalSeparator);
}

// An empty path gives no lines with kDone. ApplyTraceRun then reports kTraceNoPoints through
// CurveOutcome.
TraceLines CurveLines(const TraceFrame& frame, std::span<const CurvePoint> path,
                      const TraceOptions& options, char decimalSeparator) {
  TraceLines result;
  if (path.empty()) return result;
  if (options.stepUnit == StepUnit::kPixels) {
    // In pixel units the step is kept within kPixelStepRange before sampling.
    const double step = Within(kPixelStepRange, options.pixelStep);
    std::vector<CurvePoint> points;
    if (options.pathOrder) {
      points = PointsAlongPath(path, step);
    } else {
      const auto [lo, hi] = std::minmax_element(
          path.begin(), path.end(),
          [](CurvePoint a, CurvePoint b) { return a.x < b.x; });
      // By x, the positions start at the smallest x. StepPositions giving none means the step
      // would give too many points.
      const auto xs = StepPositions(lo->x, hi->x, step, lo->x);
      if (!xs) {
        result.status = ExtractStatus::kTooManyPoints;
        return result;
      }
      points = PointsAtX(path, *xs, PointOrder::kX);
    }
    for (CurvePoint p : points) {
      result.lines.push_back(ReadingAt(frame, p, decimalSeparator));
    }
    return result;
  }

  // In the axes' own units the conversion is straight, so interpolating
  // there puts each point exactly on its step's value.
  const ConversionScales scales = ScalesOf(frame.calibration, frame.bars);
  // Path points that do not map into the picture area are dropped before conversion.
  std::vector<CurvePoint> units;
  units.reserve(path.size());
  for (CurvePoint p : path) {
    const auto at = frame.view.AreaFromPicture({p.x, p.y});
    if (!at) continue;
    units.push_back({scales.x.UnitsAt(frame.imgBild.left + at->x),
                     scales.y.UnitsAt(frame.imgBild.top + at->y)});
  }
  if (units.empty()) return result;
  const auto [lo, hi] =
      std::minmax_element(units.begin(), units.end(),
                          [](CurvePoint a, CurvePoint b) { return a.x < b.x; });
  // Anchoring the steps at 0 puts the x positions on multiples of dataStep. With a step of 0.5
  // every x is a multiple of 0.5 in the axis' units.
  const auto xs = StepPositions(lo->x, hi->x, options.dataStep, 0);
  if (!xs) {
    result.status = ExtractStatus::kTooManyPoints;
    return result;
  }
  const Calibration& c = frame.calibration;
  for (CurvePoint p :
       PointsAtX(units, *xs,
                 options.pathOrder ? PointOrder::kPath : PointOrder::kX)) {
    // ValueOf turns units back into values, so on a log axis an x of 2 units is written as 100 in
    // formatX.
    result.lines.push_back(
        FormatNumber(ValueOf(scales.x, p.x), c.formatX, decimalSeparator) +
        '\t' +
        FormatNumber(ValueOf(scales.y, p.y), c.formatY, decimalSeparator));
  }
  return result;
}

std::vector<std::string> MarkerLines(const TraceFrame& frame,
                                     std::span<const CurvePoint> centres,
                                     char decimalSeparator) {
  std::vector<std::string> lines;
  lines.reserve(centres.size());
  // One reading per centre, in the given order.
  for (CurvePoint p : centres) {
    lines.push_back(ReadingAt(frame, p, decimalSeparator));
  }
  return lines;
}

std::optional<TraceStart> BeginTraceRun(Form1State& s) {
  // The seed is taken before any check, so each click starts at most one run, even one that fails.
  const std::optional<AreaPoint> seed = s.trace.seed;
  s.trace.seed.reset();
  if (!seed) return std::nullopt;
  TraceStart start;
  start.frame = FrameOf(s);
  start.options = s.trace.options;
  const std::optional<Area> area =
      RunArea(start.frame, start.options.task, s.trace.box);
  const auto click = start.frame.view.PictureFromArea(*seed);
  // When the area or the click fails, area and click keep their defaults and only status tells the
  // caller.
  if (!area || !click) {
    start.status = ExtractStatus::kNoArea;
    return start;
  }
  start.area = *area;
  start.click = {click->x, click->y};
  start.reach = ClickReach(start.frame.view);
  return start;
}

std::string ApplyTraceRun(Form1State& s, const TraceStart& start,
                          const TraceFindings& found, char decimalSeparator) {
  const Localisation& sprache = s.sprache;
  // The start, the findings and the curve's lines are checked in that order. Any failure returns
  // its message before the list is touched.
  if (start.status != ExtractStatus::kDone) {
    return TraceFailure(sprache, start.status);
  }
  if (found.status != ExtractStatus::kDone) {
    return TraceFailure(sprache, found.status);
  }
  std::vector<std::string> lines;
  std::string message;
  if (start.options.task == TraceTask::kMarkers) {
    lines = MarkerLines(start.frame, found.markers.centres, decimalSeparator);
    message = MarkerOutcome(sprache, found.markers);
  } else {
    TraceLines traced = CurveLines(start.frame, found.trace.path, start.options,
                                   decimalSeparator);
    if (traced.status != ExtractStatus::kDone) {
      return TraceFailure(sprache, traced.status);
    }
    lines = std::move(traced.lines);
    message = CurveOutcome(sprache, lines, found.trace);
  }
  // Both tasks reach this line, even when a marker run has no centres.
  AppendPoints(s.list, lines, s.calibration, s.tilt, decimalSeparator);
  return message;
}

std::string TraceHint(const Localisation& sprache, TraceTask task) {
  return MessageText(
      sprache, task == TraceTask::kCurve ? kTraceCurveHint : kTraceMarkersHint);
}

// kDone arrives here when a run succeeded but left no lines, hence "no points".
std::string TraceFailure(const Localisation& sprache, ExtractStatus status) {
  switch (status) {
    case ExtractStatus::kDone:
      return MessageText(sprache, kTraceNoPoints);
    case ExtractStatus::kNothingNearClick:
      return MessageText(sprache, kTraceNothingNear);
    case ExtractStatus::kOneColour:
      return MessageText(sprache, kTraceOneColour);
    case ExtractStatus::kMatchesEverything:
      return MessageText(sprache, kTraceEverything);
    case ExtractStatus::kNoArea:
      return MessageText(sprache, kTraceNoArea);
    case ExtractStatus::kTooManyPoints:
      return MessageText(sprache, kTraceTooMany);
    case ExtractStatus::kCancelled:
      return MessageText(sprache, kTraceCancelled);
    case ExtractStatus::kPixelsUnavailable:
      return MessageText(sprache, kTraceUnreadable);
  }
  // Reached only for a value outside the enum.
  return MessageText(sprache, kTraceUnreadable);
}

std::string CurveOutcome(const Localisation& sprache,
                         const std::vector<std::string>& lines,
                         const TraceResult& result) {
  if (result.status != ExtractStatus::kDone || lines.empty()) {
    return TraceFailure(sprache, result.status);
  }
  // The x range is the first field of the first and of the last line. For example, lines "1.5\t2"
  // … "2.5\t4" give "x from 1.5 to 2.5".
  std::string text = Filled(sprache, kTraceCurveDone,
                            {std::to_string(lines.size()),
                             XField(lines.front()), XField(lines.back())});
  // The note is added when either end of the trace stopped anywhere but at the area's edge.
  if (result.firstEnd != TraceEnd::kAreaEdge ||
      result.lastEnd != TraceEnd::kAreaEdge) {
    text += ' ' + MessageText(sprache, kTraceStoppedShort);
  }
  return text;
}

std::string MarkerOutcome(const Localisation& sprache,
                          const MarkerResult& result) {
  if (result.status != ExtractStatus::kDone) {
    return TraceFailure(sprache, result.status);
  }
  // A completed search with no centres reads as nothing near the click.
  if (result.centres.empty()) {
    return MessageText(sprache, kTraceNothingNear);
  }
  std::string text = Filled(sprache, kTraceMarkersDone,
                            {std::to_string(result.centres.size())});
  if (result.splitPairs > 0) {
    text += ' ' + Filled(sprache, kTraceSplitPairs,
                         {std::to_string(result.splitPairs)});
  }
  if (result.clumps > 0) {
    text += ' ' + Filled(sprache, kTraceClumps,
                         {std::to_string(result.clumps),
                          std::to_string(result.markersInClumps)});
  }
  return text;
}

}  // namespace mnx
