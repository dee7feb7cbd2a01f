#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "app/form1_state.h"
#include "geometry.h"
#include "measure/calibration.h"
#include "platform.h"

namespace mnx {

// The work that closing the window would lose: the point list, the
// calibration texts and the four bars, as they stood when the window last
// matched its project (start-up, a save that succeeded, a load that read
// a project or showed a picture).
class SavedWork {
 public:
  void Take(const Form1State& s);
  bool ChangedIn(const Form1State& s) const;

 private:
  // The list by its size and hash, so a list of millions of lines is not
  // kept twice.
  std::size_t listSize_ = 0;
  std::size_t listHash_ = 0;
  Calibration calibration_;
  std::array<Rect, 4> bars_{};
};

// What closing asks: nothing when no work would be lost; otherwise whether
// to save first, which needs a picture path to name the project by.
enum class CloseQuestion { None, SaveDiscardCancel, DiscardCancel };

CloseQuestion FrageBeimSchließen(const Form1State& s, const SavedWork& saved);

// What opening path in place of the picture or project shown asks, as
// closing does; nothing when the path opens nothing.
CloseQuestion QuestionBeforeOpening(const Form1State& s, const SavedWork& saved,
                                    const std::string& path);

// What pasting a picture from the clipboard in place of the one shown asks,
// as closing does; nothing when the clipboard holds no picture.
CloseQuestion QuestionBeforePasting(const Form1State& s, const SavedWork& saved,
                                    Platform& platform);

}  // namespace mnx
