/*
 * Decides what to ask before the window's work is closed or replaced. SavedWork::Take records the
 * point list as a size and hash, the calibration texts and the four bars; ChangedIn compares the
 * current state with that record. The three question functions build on ChangedIn, and each
 * returns None when nothing has changed.
 */
#include "documents/unsaved_work.h"

#include <functional>
#include <string>

#include "documents/dispatch.h"
#include "documents/path_split.h"

namespace mnx {

namespace {

std::array<Rect, 4> BarsOf(const Bars& bars) {
  return {bars.xAchse, bars.xTick, bars.yAchse, bars.yTick};
}

bool SameTexts(const Calibration& a, const Calibration& b) {
  return a.startX == b.startX && a.endeX == b.endeX && a.startY == b.startY &&
         a.endeY == b.endeY && a.formatX == b.formatX &&
         a.formatY == b.formatY && a.logX == b.logX && a.logY == b.logY;
}

}  // namespace

void SavedWork::Take(const Form1State& s) {
  listSize_ = s.list.txtErg.size();
  listHash_ = std::hash<std::string_view>{}(s.list.txtErg);
  calibration_ = s.calibration;
  bars_ = BarsOf(s.bars);
}

// A list of equal size and equal hash counts as unchanged; the size is compared first because it
// is cheaper than hashing the whole list.
bool SavedWork::ChangedIn(const Form1State& s) const {
  return s.list.txtErg.size() != listSize_ ||
         std::hash<std::string_view>{}(s.list.txtErg) != listHash_ ||
         !SameTexts(s.calibration, calibration_) || BarsOf(s.bars) != bars_;
}

CloseQuestion FrageBeimSchließen(const Form1State& s, const SavedWork& saved) {
  if (!saved.ChangedIn(s)) return CloseQuestion::None;
  const PathParts picture = PfadZerlegen(s.picture.lblpfad);
  // The save would have no name to write under.
  if (picture.name.empty() && picture.extension.empty()) {
    return CloseQuestion::DiscardCancel;
  }
  return CloseQuestion::SaveDiscardCancel;
}

CloseQuestion QuestionBeforeOpening(const Form1State& s, const SavedWork& saved,
                                    const std::string& path) {
  if (OpensNothing(path)) return CloseQuestion::None;
  return FrageBeimSchließen(s, saved);
}

CloseQuestion QuestionBeforePasting(const Form1State& s, const SavedWork& saved,
                                    Platform& platform) {
  // ChangedIn is tested first, so the clipboard is queried only when there is work to lose.
  if (!saved.ChangedIn(s) || !platform.ClipboardHasBitmap()) {
    return CloseQuestion::None;
  }
  return FrageBeimSchließen(s, saved);
}

}  // namespace mnx
