#pragma once

#include "axes/bars.h"
#include "view/view_transform.h"

namespace mnx {

// Where a bar is drawn, in whole logical pixels of the picture view. Along
// the bar its ends are rounded like any control's edges. Across it the bar
// keeps its thickness in whole pixels, at least one, and is centred on its
// reference line (the centre line its reading is taken from) as nearly as
// whole pixels allow, so a bar laid on a clicked pixel covers that pixel.
// `bar` is in window twips, with the picture area at `imgBild`.
PixelRect BarPixels(BarId id, const Rect& bar, const Rect& imgBild,
                    const ViewTransform& view);

}  // namespace mnx
