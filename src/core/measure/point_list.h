#pragma once

#include <string>
#include <string_view>

namespace mnx {

// The point list and the statistics, as the texts of their boxes.
struct PointList {
  std::string txtErg;  // one point a line: x TAB y CR LF
  std::string txtAvg;  // the three statistics lines
};

// Tilt compensation for pictures taken at a tilt.
struct TiltCompensation {
  bool semModus = false;
  std::string txtWinkel = "45";  // tilt angle in degrees
  std::string lblKomp;           // the factor as shown
};

// The statistics follow the list text, never a parsed copy of it, so every
// operation below rewrites txtAvg from txtErg as the user sees it. formatX
// and formatY are the output patterns of the two axes.

// Appends the coordinate text lblCoords as a new line and refreshes the
// statistics. Nothing is put in front of it: if the user removed the final
// line break, the point continues the last line.
void AddPoint(PointList& list, std::string_view lblCoords,
              std::string_view formatX, std::string_view formatY,
              char decimalSeparator, const TiltCompensation& tilt);

// Empties the list and the statistics without computing anything.
void ClearPoints(PointList& list);

// Rewrites the statistics from the list, so hand edits of the list count.
void RefreshStatistics(PointList& list, std::string_view formatX,
                       std::string_view formatY, char decimalSeparator,
                       const TiltCompensation& tilt);

// Applies the current tilt state: lblKomp shows the factor as "0.00" (kept
// as it is when the angle gives none) and the statistics are refreshed. An
// edit of txtWinkel runs it as well, so both follow the new angle.
void SEM_AnAusschalten(TiltCompensation& tilt, PointList& list,
                       std::string_view formatX, std::string_view formatY,
                       char decimalSeparator);

// A click on the tilt switch: inverts semModus, then SEM_AnAusschalten.
void ToggleTiltCompensation(TiltCompensation& tilt, PointList& list,
                            std::string_view formatX, std::string_view formatY,
                            char decimalSeparator);

}  // namespace mnx
