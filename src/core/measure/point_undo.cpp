#include "measure/point_undo.h"

namespace mnx {

void PointUndo::Appended(std::string_view line) {
  done_.emplace_back(line);
  undone_.clear();
}

bool PointUndo::Undo(std::string& txtErg) {
  if (done_.empty() || !txtErg.ends_with(done_.back())) return false;
  txtErg.resize(txtErg.size() - done_.back().size());
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();
  return true;
}

bool PointUndo::Redo(std::string& txtErg) {
  if (undone_.empty()) return false;
  txtErg += undone_.back();
  done_.push_back(std::move(undone_.back()));
  undone_.pop_back();
  return true;
}

void PointUndo::Reset() {
  done_.clear();
  undone_.clear();
}

bool UndoPoint(PointList& list, PointUndo& undo, std::string_view formatX,
               std::string_view formatY, char decimalSeparator,
               const TiltCompensation& tilt) {
  if (!undo.Undo(list.txtErg)) return false;
  RefreshStatistics(list, formatX, formatY, decimalSeparator, tilt);
  return true;
}

bool RedoPoint(PointList& list, PointUndo& undo, std::string_view formatX,
               std::string_view formatY, char decimalSeparator,
               const TiltCompensation& tilt) {
  if (!undo.Redo(list.txtErg)) return false;
  RefreshStatistics(list, formatX, formatY, decimalSeparator, tilt);
  return true;
}

}  // namespace mnx
