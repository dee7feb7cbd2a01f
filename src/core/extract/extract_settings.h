#pragma once

#include <functional>

namespace mnx {

// How an extraction went, for the panel's message.
enum class ExtractStatus {
  kDone,
  // No pixel within reach of the click differs from the background.
  kNothingNearClick,
  // The picture shows a single colour.
  kOneColour,
  // The tolerance takes in most of the area (or more pieces of the colour
  // than any chart holds).
  kMatchesEverything,
  // The area holds no whole pixel of the picture (bars not set, or lying
  // beside the picture).
  kNoArea,
  // A step so small that the points would flood the list.
  kTooManyPoints,
  // Stopped by the user; nothing was found.
  kCancelled,
  // The picture's pixels could not be read.
  kPixelsUnavailable,
};

// Called between parts of a long run with the share done (0 to 1);
// returning false cancels the run.
using Progress = std::function<bool(double share)>;

// A setting of the panel: its range and the value it takes when none is
// given or a given one is not a number.
struct SettingRange {
  double minimum;
  double maximum;
  double fallback;
};

// RGB distance a pixel's colour, without its share of background, may lie
// from the picked colour: JPEG noise and a faint colour cast stay in,
// another curve's colour stays out.
inline constexpr SettingRange kToleranceRange{0, 255, 60};
// Distance between the points added, in picture pixels.
inline constexpr SettingRange kPixelStepRange{0.5, 10000, 10};
// The longest stretch without the curve's colour that is bridged (dashes,
// dots, crossing curves, text), in picture pixels.
inline constexpr SettingRange kGapLimitRange{0, 1000, 20};
// How far from the click the curve or marker may lie, in picture pixels.
inline constexpr SettingRange kReachRange{1, 100, 4};
// How much a marker's area may differ from the clicked one's: from area /
// (1 + spread) to area x (1 + spread).
inline constexpr SettingRange kMarkerSpreadRange{0.05, 0.95, 0.5};

// The value inside the range; the fallback for a value that is not a
// number.
double Within(const SettingRange& range, double value);

}  // namespace mnx
