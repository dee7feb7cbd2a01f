#pragma once

#include <optional>

#include "documents/project_file.h"
#include "view/straightening.h"

namespace mnx {

// The project lines of a straightening, two after the statistics block:
//   Begradigung.XAchse:x1;y1;x2;y2
//   Begradigung.YAchse:x1;y1;x2;y2
// the clicked points in picture pixels with "." as decimal point, each
// number as short as reads back exactly. None for a picture shown as it is,
// so its project stays the same file.
ProjectExtras StraighteningLines(const std::optional<AxisLines>& lines);

// What a project's lines say of the straightening of its picture (of this
// size in pixels): the lines to apply, or why the stored ones are left out
// (lines there but not four numbers each count as not on the picture).
// Neither when the project keeps none.
struct StoredStraightening {
  std::optional<AxisLines> lines;
  std::optional<StraighteningRefusal> refusal;
};
StoredStraightening ReadStraighteningLines(const ProjectExtras& extras,
                                           PixelSize picture);

}  // namespace mnx
