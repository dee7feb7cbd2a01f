#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "measure/point_list.h"

namespace mnx {

// Undo and redo of the points Add appended to the list text. Only what Add
// wrote is ever taken away, and only while the list still ends with it: a
// list the user has edited since keeps every character.
class PointUndo {
 public:
  // Add appended `line` (the coordinate text and its CR LF). Starts a new
  // branch: what was undone before cannot be put back any more.
  void Appended(std::string_view line);

  // Removes the last appended line still in the history from the end of
  // txtErg. False, and nothing changes, when there is none or the list no
  // longer ends with it.
  bool Undo(std::string& txtErg);

  // Appends the line undone last. False when there is none.
  bool Redo(std::string& txtErg);

  // Forgets everything, for a list that was replaced as a whole.
  void Reset();

 private:
  std::vector<std::string> done_;
  std::vector<std::string> undone_;
};

// Ctrl+Z and Ctrl+Y on the list: the statistics follow the list as after a
// hand edit. False when there was nothing to take back or put back.
bool UndoPoint(PointList& list, PointUndo& undo, std::string_view formatX,
               std::string_view formatY, char decimalSeparator,
               const TiltCompensation& tilt);
bool RedoPoint(PointList& list, PointUndo& undo, std::string_view formatX,
               std::string_view formatY, char decimalSeparator,
               const TiltCompensation& tilt);

}  // namespace mnx
