/*
 * Keeps the point list text, its statistics and its undo history in step. The list functions
 * change txtErg, record the change in list.history and then rewrite txtAvg from the new text
 * through RefreshStatistics, except that ClearPoints empties txtAvg and EditPoints and
 * ReplacePoints leave it. Hand edits are gathered by EditPoints and become a step, with a refresh,
 * only through CommitHandEdit. Undo and redo commit first, so a pending edit is never lost behind
 * them. The tilt functions update the shown factor and refresh the statistics, since the y line
 * depends on the tilt state.
 */
#include "measure/point_list.h"

#include <optional>

#include "measure/number_format.h"
#include "measure/statistics.h"

namespace mnx {

namespace {

void Refresh(PointList& list, const Calibration& calibration,
             const TiltCompensation& tilt, char decimalSeparator) {
  RefreshStatistics(list, calibration.formatX, calibration.formatY,
                    decimalSeparator, tilt);
}

// After an undo or redo: a cls put back leaves the statistics empty, as cls
// did; otherwise they follow the list.
bool Follow(std::optional<ListChangeKind> change, PointList& list,
            const Calibration& calibration, const TiltCompensation& tilt,
            char decimalSeparator) {
  if (!change) return false;
  // A Clear step that leaves the list empty is a redone cls, which must leave txtAvg empty as cls
  // does. An undone cls puts the text back, so it takes the refresh branch.
  if (*change == ListChangeKind::Clear && list.txtErg.empty()) {
    list.txtAvg.clear();
  } else {
    Refresh(list, calibration, tilt, decimalSeparator);
  }
  // True whenever the history changed the list, whichever branch ran.
  return true;
}

}  // namespace

void AppendPoints(PointList& list, std::span<const std::string> lines,
                  const Calibration& calibration, const TiltCompensation& tilt,
                  char decimalSeparator) {
  if (lines.empty()) return;
  // The step starts at the old end, so undoing it removes exactly the appended bytes.
  const std::size_t before = list.txtErg.size();
  for (const std::string& line : lines) {
    list.txtErg += line;
    list.txtErg += "\r\n";
  }
  // Record runs after the append because the inserted view is taken from txtErg itself. Record
  // first commits any open hand edit, whose positions lie in the text before the append, so that
  // edit is undone after this step.
  list.history.Record(ListChangeKind::Points, before, {},
                      std::string_view(list.txtErg).substr(before));
  Refresh(list, calibration, tilt, decimalSeparator);
}

void ClearPoints(PointList& list) {
  if (!list.txtErg.empty()) {
    // The whole text moves into the step, so the history keeps it without a copy. An empty list
    // records no step.
    list.history.Record(ListChangeKind::Clear, 0, std::move(list.txtErg), {});
  }
  // txtErg was moved from and its content is unspecified, so it is cleared explicitly; this also
  // covers the empty case.
  list.txtErg.clear();
  list.txtAvg.clear();
}

void EditPoints(PointList& list, std::string text) {
  // HandEdited needs the old text as before, so it runs ahead of the assignment.
  list.history.HandEdited(list.txtErg, text);
  list.txtErg = std::move(text);
}

bool CommitHandEdit(PointList& list, const Calibration& calibration,
                    const TiltCompensation& tilt, char decimalSeparator) {
  if (!list.history.CommitHandEdit()) return false;
  Refresh(list, calibration, tilt, decimalSeparator);
  return true;
}

bool UndoListChange(PointList& list, const Calibration& calibration,
                    const TiltCompensation& tilt, char decimalSeparator) {
  // Typing not yet a step is one now, and the statistics follow it even
  // when nothing is left to take back or put back.
  CommitHandEdit(list, calibration, tilt, decimalSeparator);
  // The commit above already refreshed the statistics, so the commit inside ListHistory::Undo
  // finds nothing open.
  return Follow(list.history.Undo(list.txtErg), list, calibration, tilt,
                decimalSeparator);
}

bool RedoListChange(PointList& list, const Calibration& calibration,
                    const TiltCompensation& tilt, char decimalSeparator) {
  // A pending hand edit committed here clears the redo steps, so Redo then finds nothing and this
  // returns false.
  CommitHandEdit(list, calibration, tilt, decimalSeparator);
  return Follow(list.history.Redo(list.txtErg), list, calibration, tilt,
                decimalSeparator);
}

void ReplacePoints(PointList& list, std::string text) {
  list.txtErg = std::move(text);
  // The old steps name positions and hashes of the previous text, which would not match the new
  // one.
  list.history.Reset();
}

void RefreshStatistics(PointList& list, std::string_view formatX,
                       std::string_view formatY, char decimalSeparator,
                       const TiltCompensation& tilt) {
  list.txtAvg = Mean_X_und_Y_ausrechnen(list.txtErg, formatX, formatY,
                                        decimalSeparator, tilt);
}

void SEM_AnAusschalten(TiltCompensation& tilt, PointList& list,
                       std::string_view formatX, std::string_view formatY,
                       char decimalSeparator) {
  if (const std::optional<double> f = TiltFactor(tilt.txtWinkel)) {
    tilt.lblKomp = FormatNumber(*f, "0.00", decimalSeparator);
  }
  // The refresh runs whether semModus is on or off, since switching it off must take the
  // compensation out of the y line.
  RefreshStatistics(list, formatX, formatY, decimalSeparator, tilt);
}

void ToggleTiltCompensation(TiltCompensation& tilt, PointList& list,
                            std::string_view formatX, std::string_view formatY,
                            char decimalSeparator) {
  // Inverted first so the refresh already sees the new state.
  tilt.semModus = !tilt.semModus;
  SEM_AnAusschalten(tilt, list, formatX, formatY, decimalSeparator);
}

}  // namespace mnx
