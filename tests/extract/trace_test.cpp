#include "extract/trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "drawn_charts.h"
#include "extract/colour_match.h"
#include "extract/path_sampling.h"

namespace mnx {
namespace {

using drawn::Curve;
using drawn::Stroke;

// Rises and falls steeper than 45 degrees, so the trace follows it across
// columns and rows.
double Wave(double x) {
  return 120 + 80 * std::sin(2 * std::numbers::pi * x / 300 + 0.3);
}

struct Traced {
  TraceResult trace;
  std::vector<CurvePoint> points;  // every 5 px of x, as the list gets them
};

Traced TraceAt(const QImage& image, QPointF click, const Area& area,
               double gapLimit = kGapLimitRange.fallback) {
  const PixelView view = drawn::ViewOf(image);
  const ColourPick pick = PickColour(view, {click.x(), click.y()}, 4);
  EXPECT_EQ(pick.status, ExtractStatus::kDone);
  const ViewShares shares(view, {pick.colour, pick.background});
  Traced traced;
  traced.trace = TraceCurve(shares, {click.x(), click.y()},
                            {area, gapLimit, kReachRange.fallback});
  if (!traced.trace.path.empty()) {
    traced.points =
        PointsAtX(traced.trace.path,
                  *StepPositions(traced.trace.path.front().x,
                                 traced.trace.path.back().x, 5, area.left),
                  PointOrder::kX);
  }
  return traced;
}

struct LineCase {
  const char* name;
  double width;
  bool antialias;
  bool jpeg = false;  // with noise, through a JPEG encoder at quality 75
};

class LineAccuracy : public testing::TestWithParam<LineCase> {};

TEST_P(LineAccuracy, FollowsTheCentreLineFromEdgeToEdge) {
  const Stroke stroke{Qt::red, GetParam().width, GetParam().antialias};
  QImage image = drawn::Blank(360, 240);
  const Curve curve = drawn::Sampled(Wave, 0, 360);
  drawn::Draw(image, curve, stroke);
  if (GetParam().jpeg) image = drawn::NoisyJpeg(image, 75, 12);
  // Without anti-aliasing each column of a stroke takes the pixels whose
  // centres lie nearest, so its line is the truth as it is with.
  const Curve& truth = curve;

  const Area area = XRange(20, 340, 240);
  const Traced traced = TraceAt(image, truth[100], area);
  ASSERT_EQ(traced.trace.status, ExtractStatus::kDone);
  EXPECT_EQ(traced.trace.firstEnd, TraceEnd::kAreaEdge);
  EXPECT_EQ(traced.trace.lastEnd, TraceEnd::kAreaEdge);
  EXPECT_NEAR(traced.trace.path.front().x, 20, 1e-9);
  EXPECT_NEAR(traced.trace.path.back().x, 340, 1e-9);
  EXPECT_EQ(traced.points.size(), 65u);

  const drawn::Accuracy dense = drawn::AccuracyOf(traced.trace.path, truth);
  const drawn::Accuracy listed = drawn::AccuracyOf(traced.points, truth);
  if (GetParam().jpeg) {
    EXPECT_LE(dense.rms, 0.6);
    EXPECT_LE(listed.rms, 0.6);
    return;
  }
  EXPECT_LE(dense.rms, 0.3);
  EXPECT_LE(dense.worst, 0.75);
  EXPECT_LE(listed.rms, 0.3);
  EXPECT_LE(listed.worst, 0.75);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, LineAccuracy,
    testing::Values(
        LineCase{"w1_smooth", 1, true}, LineCase{"w2_smooth", 2, true},
        LineCase{"w3_smooth", 3, true}, LineCase{"w4_smooth", 4, true},
        LineCase{"w1_aliased", 1, false}, LineCase{"w2_aliased", 2, false},
        LineCase{"w3_aliased", 3, false}, LineCase{"w4_aliased", 4, false},
        LineCase{"w1_smooth_jpeg", 1, true, true},
        LineCase{"w3_aliased_jpeg", 3, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Three curves that cross each other, over a grey grid, with axes, ticks
// and labels that touch them.
struct Chart {
  QImage image = drawn::Blank(400, 300);
  std::vector<Curve> curves;
};

Chart ThreeCurves() {
  Chart chart;
  drawn::DrawGrid(chart.image, 40);
  chart.curves = {
      drawn::Sampled([](double x) { return 150 + 90 * std::sin(x / 50); }, 0,
                     400),
      drawn::Sampled([](double x) { return 260 - 0.55 * x; }, 0, 400),
      drawn::Sampled([](double x) { return 140 + 70 * std::cos(x / 35); }, 0,
                     400)};
  const QColor colours[] = {Qt::red, Qt::blue, QColor(0, 150, 0)};
  for (int i = 0; i < 3; ++i) {
    drawn::Draw(chart.image, chart.curves[i], {colours[i], 2});
  }
  QPainter painter(&chart.image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(30, 10, 30, 290);
  painter.drawLine(30, 290, 390, 290);
  for (int x = 70; x < 400; x += 40) painter.drawLine(x, 284, x, 296);
  QFont font = painter.font();
  font.setPixelSize(14);
  painter.setFont(font);
  // Over the red curve's crest near x 79 and across the blue line.
  painter.drawText(QPointF(64, 66), "peak");
  painter.drawText(QPointF(300, 102), "U [mV]");
  return chart;
}

TEST(Trace, StaysOnItsCurveWhereOthersCrossIt) {
  const Chart chart = ThreeCurves();
  const Area area = XRange(35, 385, 300);
  for (const QImage& image :
       {chart.image, drawn::NoisyJpeg(chart.image, 75, 8)}) {
    const bool jpeg = &image != &chart.image;
    for (std::size_t i = 0; i < chart.curves.size(); ++i) {
      SCOPED_TRACE(testing::Message()
                   << "curve " << i << (jpeg ? " jpeg" : ""));
      const Curve& own = chart.curves[i];
      const Traced traced = TraceAt(image, own[200], area);
      ASSERT_EQ(traced.trace.status, ExtractStatus::kDone);
      EXPECT_EQ(traced.trace.firstEnd, TraceEnd::kAreaEdge);
      EXPECT_EQ(traced.trace.lastEnd, TraceEnd::kAreaEdge);
      const drawn::Accuracy accuracy = drawn::AccuracyOf(traced.points, own);
      EXPECT_LE(accuracy.rms, jpeg ? 0.6 : 0.3);
      // Never on another curve: each point lies by its own.
      EXPECT_LE(accuracy.worst, jpeg ? 1.5 : 0.75);
    }
  }
}

TEST(Trace, BridgesDashesAndDotsUpToTheGapLimit) {
  struct Case {
    Qt::PenStyle style;
    double width;
  };
  for (const Case c : {Case{Qt::DashLine, 1}, Case{Qt::DashLine, 2},
                       Case{Qt::DotLine, 2}, Case{Qt::DashDotLine, 3}}) {
    SCOPED_TRACE(testing::Message()
                 << "style " << c.style << " width " << c.width);
    QImage image = drawn::Blank(360, 240);
    const Curve curve = drawn::Sampled(Wave, 0, 360);
    drawn::Draw(image, curve, {Qt::red, c.width, true, c.style});
    const Traced traced = TraceAt(image, curve[103], XRange(20, 340, 240));
    ASSERT_EQ(traced.trace.status, ExtractStatus::kDone);
    EXPECT_EQ(traced.trace.firstEnd, TraceEnd::kAreaEdge);
    EXPECT_EQ(traced.trace.lastEnd, TraceEnd::kAreaEdge);
    const drawn::Accuracy accuracy = drawn::AccuracyOf(traced.points, curve);
    EXPECT_LE(accuracy.rms, 0.3);
    EXPECT_LE(accuracy.worst, 0.75);
  }

  // Dashes of 10 px, 15 px apart: bridged at the default limit, the end of
  // the curve below it.
  QImage image = drawn::Blank(360, 240);
  const Curve line =
      drawn::Sampled([](double x) { return 40 + 0.4 * x; }, 0, 360);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(Qt::red, 1, Qt::CustomDashLine, Qt::FlatCap);
  pen.setDashPattern({10, 15});
  painter.setPen(pen);
  painter.drawPolyline(line.data(), int(line.size()));
  painter.end();
  const Area area = XRange(5, 355, 240);
  EXPECT_EQ(TraceAt(image, line[3], area).trace.lastEnd, TraceEnd::kAreaEdge);
  const Traced stopped = TraceAt(image, line[3], area, 12);
  EXPECT_EQ(stopped.trace.lastEnd, TraceEnd::kCurveEnds);
  EXPECT_NEAR(stopped.trace.path.back().x, 10, 2);  // the first dash's end
}

TEST(Trace, FollowsALoopInPathOrder) {
  // Runs right, turns back over itself in a loop and runs on.
  Curve loop;
  for (double t = 0; t <= 4 * std::numbers::pi; t += 0.01) {
    loop.emplace_back(40 + 22 * t - 45 * std::sin(t), 150 - 60 * std::cos(t));
  }
  QImage image = drawn::Blank(360, 240);
  drawn::Draw(image, loop, {Qt::blue, 2});
  const PixelView view = drawn::ViewOf(image);
  const ViewShares shares(view, {0xff0000ff, 0xffffffff});
  const TraceResult trace =
      TraceCurve(shares, {loop[100].x(), loop[100].y()}, {XRange(0, 360, 240)});
  ASSERT_EQ(trace.status, ExtractStatus::kDone);
  EXPECT_EQ(trace.firstEnd, TraceEnd::kCurveEnds);
  EXPECT_EQ(trace.lastEnd, TraceEnd::kCurveEnds);

  // Every 10 px along the trace lies where every 10 px along the drawn
  // curve does, so no stretch is missing, doubled or out of order.
  // From where the trace begins: its first pixels at the curve's end are
  // left out, as their cuts are slanted.
  std::vector<CurvePoint> drawnPath;
  for (const QPointF p : loop) {
    const double d =
        std::hypot(p.x() - trace.path.front().x, p.y() - trace.path.front().y);
    if (d < 1 || !drawnPath.empty()) drawnPath.push_back({p.x(), p.y()});
  }
  const auto traced = PointsAlongPath(trace.path, 10);
  const auto expected = PointsAlongPath(drawnPath, 10);
  ASSERT_NEAR(double(traced.size()), double(expected.size()), 1);
  for (std::size_t k = 0; k < std::min(traced.size(), expected.size()); ++k) {
    EXPECT_LE(
        std::hypot(traced[k].x - expected[k].x, traced[k].y - expected[k].y),
        2.5)
        << "point " << k;
  }
  EXPECT_LE(drawn::AccuracyOf(trace.path, loop).worst, 0.75);
}

TEST(Trace, GoesOnceAroundAClosedCurve) {
  QImage image = drawn::Blank(200, 200);
  Curve ring;
  for (double t = 0; t <= 2 * std::numbers::pi + 0.01; t += 0.01) {
    ring.emplace_back(100 + 70 * std::cos(t), 100 + 50 * std::sin(t));
  }
  drawn::Draw(image, ring, {Qt::red, 3});
  const ViewShares shares(drawn::ViewOf(image), {0xffff0000, 0xffffffff});
  const TraceResult trace =
      TraceCurve(shares, {170, 100}, {XRange(0, 200, 200)});
  ASSERT_EQ(trace.status, ExtractStatus::kDone);
  EXPECT_EQ(trace.lastEnd, TraceEnd::kClosedLoop);
  double length = 0;
  for (std::size_t i = 1; i < trace.path.size(); ++i) {
    length += std::hypot(trace.path[i].x - trace.path[i - 1].x,
                         trace.path[i].y - trace.path[i - 1].y);
  }
  EXPECT_NEAR(length, 379.6, 4);  // the ellipse's perimeter
  EXPECT_LE(drawn::AccuracyOf(trace.path, ring).worst, 0.75);
}

TEST(Trace, GoesOnceRoundTheLoopACurveEndsIn) {
  // Along to the bottom of a circle and round it back to there.
  Curve six;
  for (double x = 40; x < 200; ++x) six.emplace_back(x, 150);
  for (double t = 0; t <= 2 * std::numbers::pi; t += 0.01) {
    six.emplace_back(200 + 50 * std::sin(t), 100 + 50 * std::cos(t));
  }
  QImage image = drawn::Blank(300, 220);
  drawn::Draw(image, six, {Qt::blue, 2});
  const ViewShares shares(drawn::ViewOf(image), {0xff0000ff, 0xffffffff});
  const TraceResult trace =
      TraceCurve(shares, {100, 150}, {XRange(0, 300, 220)});
  ASSERT_EQ(trace.status, ExtractStatus::kDone);
  EXPECT_EQ(trace.firstEnd, TraceEnd::kCurveEnds);
  EXPECT_EQ(trace.lastEnd, TraceEnd::kClosedLoop);
  double length = 0;
  for (std::size_t i = 1; i < trace.path.size(); ++i) {
    length += std::hypot(trace.path[i].x - trace.path[i - 1].x,
                         trace.path[i].y - trace.path[i - 1].y);
  }
  // Once round: it stops where the circle runs into the way in, a few
  // pixels before they meet, where the two share their pixels.
  EXPECT_NEAR(length, 160 + 2 * std::numbers::pi * 50, 25);
  EXPECT_LE(drawn::AccuracyOf(trace.path, six).rms, 0.3);
}

// On a log x axis the step is in the axis' own units: the window converts
// the centre line into exponents and takes points at the step's values.
TEST(Trace, DataStepOnALogAxisLandsOnTheStepsValues) {
  // x from 10^0 at pixel 40 to 10^3 at pixel 340; y 0 at 250, 100 at 50.
  const auto value = [](double exponent) {
    return 50 + 40 * std::sin(2 * exponent);
  };
  const auto pixelX = [](double exponent) { return 40 + 100 * exponent; };
  const auto pixelY = [](double v) { return 250 - 2 * v; };
  Curve curve;
  for (double e = -0.2; e <= 3.2; e += 0.01) {
    curve.emplace_back(pixelX(e), pixelY(value(e)));
  }
  QImage image = drawn::Blank(380, 300);
  drawn::Draw(image, curve, {Qt::red, 2});
  const Traced traced = TraceAt(image, curve[170], XRange(40, 340, 300));
  ASSERT_EQ(traced.trace.status, ExtractStatus::kDone);

  std::vector<CurvePoint> exponents;
  for (const CurvePoint p : traced.trace.path) {
    exponents.push_back({(p.x - 40) / 100, (250 - p.y) / 2});
  }
  const auto steps =
      StepPositions(exponents.front().x, exponents.back().x, 0.1, 0);
  ASSERT_TRUE(steps);
  const auto points = PointsAtX(exponents, *steps, PointOrder::kX);
  ASSERT_EQ(points.size(), 31u);
  for (std::size_t k = 0; k < points.size(); ++k) {
    EXPECT_DOUBLE_EQ(points[k].x, k * 0.1);
    // 0.3 picture px are 0.15 units of y.
    EXPECT_NEAR(points[k].y, value(points[k].x), 0.15)
        << "at 10^" << points[k].x;
  }
}

}  // namespace
}  // namespace mnx
