#pragma once

#include "axes/bars.h"

namespace mnx {

// The drag state of the bars: one flag for all four.
struct DragState {
  bool ziehModus = false;
  float greifX = 0;  // press position from the bar's left edge, twips
  int greifY = 0;    // press position from the bar's top edge, whole twips
};

// The axis a bar belongs to: a press on a marker activates its axis bar.
ActiveObject AxisOf(BarId bar);

// A press on a bar at (x, y) twips from its top-left corner, any button.
// Returns the object that becomes active.
ActiveObject BarPress(DragState& drag, BarId bar, float x, float y);

// One drag step: the grabbed point follows the pointer; nothing re-fits.
void VerschiebenMitMaus(Bars& bars, const DragState& drag, BarId bar, float x,
                        float y);

// The release of a bar: an axis bar brings its marker along, a marker only
// re-fits the long bars. A release that ends no drag (the press was a click
// of the two-click definition) changes nothing.
void BarRelease(Bars& bars, DragState& drag, BarId bar);

}  // namespace mnx
