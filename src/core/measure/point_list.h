#pragma once

#include <span>
#include <string>
#include <string_view>

#include "measure/calibration.h"
#include "measure/point_undo.h"

namespace mnx {

// The point list and the statistics, as the texts of their boxes, and the
// history of the list. Every change of txtErg goes through the functions
// below, so undo finds the list as its history left it.
struct PointList {
  std::string txtErg;  // one point a line: x TAB y CR LF
  std::string txtAvg;  // the three statistics lines
  ListHistory history{};
};

// Tilt compensation for pictures taken at a tilt.
struct TiltCompensation {
  bool semModus = false;
  std::string txtWinkel = "45";  // tilt angle in degrees
  std::string lblKomp;           // the factor as shown
};

// The statistics follow the list text, never a parsed copy of it: whatever
// below refreshes them rewrites txtAvg from txtErg as the user sees it,
// with the output patterns of the two axes (formatX and formatY, which
// come with the calibration).

// The list pipeline: appends each of lines (a coordinate text such as
// lblCoords) with a CR LF as one step of the history and refreshes the
// statistics once. Nothing is put in front: if the user removed the final
// line break, the first line continues the last. No lines, no change.
void AppendPoints(PointList& list, std::span<const std::string> lines,
                  const Calibration& calibration, const TiltCompensation& tilt,
                  char decimalSeparator);

// cls: empties the list and the statistics without computing anything, as
// one step of the history.
void ClearPoints(PointList& list);

// The user edited the list box: text is the list's whole new text. Edits
// gather into one step until typing pauses (CommitHandEdit) or the list
// changes otherwise; the statistics wait for that step.
void EditPoints(PointList& list, std::string text);

// Typing paused: the gathered edits become one step and the statistics
// follow them. False, and the statistics as they were, when the edits
// changed nothing.
bool CommitHandEdit(PointList& list, const Calibration& calibration,
                    const TiltCompensation& tilt, char decimalSeparator);

// Takes back the list's last change (or puts back the one taken back last)
// and the statistics follow the list; a redone cls empties them, as cls did.
// False when there was nothing to take back or put back.
bool UndoListChange(PointList& list, const Calibration& calibration,
                    const TiltCompensation& tilt, char decimalSeparator);
bool RedoListChange(PointList& list, const Calibration& calibration,
                    const TiltCompensation& tilt, char decimalSeparator);

// A list that arrives whole, from a project: its history starts anew and
// the statistics are left as they are.
void ReplacePoints(PointList& list, std::string text);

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
