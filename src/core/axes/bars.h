#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "geometry.h"

namespace mnx {

// Twips of a bar's thin side per step of the thickness setting.
constexpr float kTwipsPerThickness = 14;

enum class BarId { XAchse, XTick, YAchse, YTick };

// The four calibration bars in the main window's client twips, at their
// design places until the start-up placement runs.
struct Bars {
  Rect xAchse{480, 8160, 2820, 135};
  Rect xTick{2880, 8070, 135, 210};
  Rect yAchse{720, 6480, 135, 1890};
  Rect yTick{675, 6600, 180, 135};
  bool visible = true;
  std::array<int, 4> colour{12, 12, 12, 12};  // palette index per BarId

  Rect& operator[](BarId id);
  const Rect& operator[](BarId id) const;
};

// Where the axes have their start and end values (window twips).
struct ReferencePositions {
  double xs = 0;  // x start: centre column of the y axis bar, mirrored positive
  double xe = 0;  // x end: centre column of the x marker
  double ys = 0;  // y start: centre row of the x axis bar, mirrored positive
  double ye = 0;  // y end: centre row of the y marker
};
ReferencePositions ReferencePositionsOf(const Bars& bars);

// The way back from a place to a reference position: moves a bar across so
// that its centre column (or row) lies at `position` window twips, exactly,
// whatever its thickness.
void CentreColumnAt(Rect& bar, double position);
void CentreRowAt(Rect& bar, double position);

// What the arrow keys move and which axis blinks.
enum class ActiveObject { XAchse, YAchse, Bild };

// Top and left of each bar after start-up, in BarId order.
struct StandardPosition {
  std::int16_t top = 0;
  std::int16_t left = 0;
};
using StandardPositions = std::array<StandardPosition, 4>;

// Sets the thin side of all four bars to thickness x 14 twips.
void SetBarThickness(Bars& bars, double thickness);

// Re-fits both long bars between the reference positions; the markers stay.
void AchsenLängenAnpassen(Bars& bars);

// Puts a marker back onto its axis bar ("x": the x marker, anything else the
// y marker), then re-fits the long bars.
void BewegeTick(Bars& bars, std::string_view tick);

// Carries the bars along when the picture area moves or changes size (the
// window resized, stretching switched): each bar's centre line and length
// are mapped by the x and y scale and offset that take the area from `from`
// to `to`, so the bars stay on the same picture features and a picture point
// reads as before. Thin sides and marker sizes stay. An area without size
// leaves the bars alone.
void BarsFollowPicture(Bars& bars, const Rect& from, const Rect& to);

// After a new picture: a bar whose centre line lies outside the picture area
// `area` is moved across onto the area's nearest edge (an axis bar takes its
// marker along), so no bar is left out of sight below or beside a smaller
// picture; bars over the picture stay where they are. The long bars are
// re-fitted when anything moved. An area without size leaves the bars alone.
void BringBarsOntoPicture(Bars& bars, const Rect& area);

// The start-up placement; returns the recorded standard positions.
StandardPositions PlaceBarsAtStart(Bars& bars, double thickness);

}  // namespace mnx
