/*
 * Checks that the axis readings KoordinatenBerechnen shows for window positions map back to those
 * positions through the scales from ScalesOf, for linear, logarithmic, reversed and degenerate
 * calibrations. It also checks that AxisScale::PositionOf gives nothing for values without a
 * finite place. Each round-trip case states whether x and y should be placeable, and a readout
 * that does not parse counts as unplaceable.
 */
#include "measure/axis_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "measure/calibration.h"
#include "measure/regional_number.h"

namespace mnx {
namespace {

// Bars{} at their design places: XS 787, XE 2947, YS 8227, YE 6667.
constexpr Rect kPicture{120, 2280, 7000, 6000};
// Twelve decimals in scientific form keep the readout text precise enough for the 1e-6 tolerance
// of the round trip.
constexpr const char* kFinePattern = "0.000000000000E+00";

struct RoundTripCase {
  const char* name;
  Calibration calibration;
  Bars bars;
  bool xPlaced;  // false: the x factor is 0 or not finite
  bool yPlaced;
};

Calibration Fine(Calibration c) {
  c.formatX = kFinePattern;
  c.formatY = kFinePattern;
  return c;
}

// Default bars with only the x marker moved; the case that puts it at 720 expects the x factor to
// be 0 or not finite, so x has no place.
Bars WithXTickLeft(float left) {
  Bars b;
  b.xTick.left = left;
  return b;
}

Bars Mirrored() {
  Bars b;
  b.xTick.left = 300;  // x end left of the y axis bar
  b.yTick.top = 9000;  // y end below the x axis bar
  return b;
}

class RoundTrip : public testing::TestWithParam<RoundTripCase> {};

// Reads the value the readout shows at a window position and maps it back:
// the inverse must land where the pointer was.
TEST_P(RoundTrip, InverseLandsWhereTheReadoutWasTaken) {
  const RoundTripCase& c = GetParam();
  const ConversionScales scales = ScalesOf(c.calibration, c.bars);
  for (const auto& [wx, wy] : {std::pair{787.0, 8227.0},
                               {2947.0, 6667.0},
                               {1500.5, 7000.25},
                               {120.0, 9000.0},
                               {7000.0, 2400.0}}) {
    // The readout takes the position relative to the picture's top-left corner and returns x and y
    // separated by a tab.
    const std::string text = KoordinatenBerechnen(
        c.calibration, c.bars, kPicture, static_cast<float>(wx - kPicture.left),
        static_cast<float>(wy - kPicture.top), '.');
    const std::size_t tab = text.find('\t');
    const std::optional<double> vx = ParseRegional(text.substr(0, tab), '.');
    const std::optional<double> vy = ParseRegional(text.substr(tab + 1), '.');
    // A value the readout cannot show ("#NUM") has no place either.
    const std::optional<double> x =
        vx ? scales.x.PositionOf(*vx) : std::nullopt;
    const std::optional<double> y =
        vy ? scales.y.PositionOf(*vy) : std::nullopt;
    // Checking presence first stops the test before a missing value would be dereferenced below.
    ASSERT_EQ(x.has_value(), c.xPlaced) << text;
    ASSERT_EQ(y.has_value(), c.yPlaced) << text;
    if (x) {
      EXPECT_NEAR(*x, wx, 1e-6) << text;
    }
    if (y) {
      EXPECT_NEAR(*y, wy, 1e-6) << text;
    }
  }
}

// EqualYValuesGiveNoY gives y start and end both 5, so the y factor is 0; 1e999 overflows a
// double, so the x end value is infinite.
INSTANTIATE_TEST_SUITE_P(
    Conversion, RoundTrip,
    testing::Values(
        RoundTripCase{"LinearDefault", Fine({}), {}, true, true},
        RoundTripCase{"LogBothAxes",
                      Fine({"0", "3", "-2", "2", "", "", true, true}),
                      {},
                      true,
                      true},
        RoundTripCase{
            "ReversedValues", Fine({"100", "0", "80", "0"}), {}, true, true},
        RoundTripCase{"MarkersBeyondTheLongBars", Fine({}), Mirrored(), true,
                      true},
        RoundTripCase{"XMarkerOnTheYBarGivesNoX", Fine({}), WithXTickLeft(720),
                      false, true},
        RoundTripCase{"EqualYValuesGiveNoY",
                      Fine({"0", "100", "5", "5"}),
                      {},
                      true,
                      false},
        RoundTripCase{"InfiniteEndValueGivesNoX",
                      Fine({"0", "1e999", "0", "80"}),
                      {},
                      false,
                      true}),
    [](const testing::TestParamInfo<RoundTripCase>& info) {
      // The name becomes the suffix of each generated test's name, so it must be a valid
      // identifier.
      return info.param.name;
    });

TEST(AxisScale, ValuesWithoutAPlace) {
  // On a log scale 0 and negative values have no logarithm and so no place, while 1e-300 is tiny
  // but positive and still placeable.
  const AxisScale log{0, 0.001, 787, true};
  EXPECT_FALSE(log.PositionOf(0));
  EXPECT_FALSE(log.PositionOf(-5));
  EXPECT_TRUE(log.PositionOf(1e-300));
  const AxisScale linear{0, 0.05, 787, false};
  EXPECT_FALSE(linear.PositionOf(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(linear.PositionOf(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(linear.PositionOf(1e308));  // lands beyond any position
  // A NaN start or an infinite factor makes any computed position non-finite, which PositionOf
  // refuses.
  const AxisScale nanStart{std::nan(""), 0.05, 787, false};
  EXPECT_FALSE(nanStart.PositionOf(1));
  const AxisScale infiniteFactor{0, std::numeric_limits<double>::infinity(),
                                 787, false};
  EXPECT_FALSE(infiniteFactor.PositionOf(1));
}

}  // namespace
}  // namespace mnx
