#pragma once

#include "platform.h"
#include "view/affine_map.h"

namespace mnx {

struct PlaneRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  bool operator==(const PlaneRect&) const = default;
};

// What the zoom works within: the picture's size in pixels (the file's,
// which a straightened picture keeps) and the picture area's size in screen
// pixels, which shows the whole picture at the fitted view.
struct ZoomFrame {
  PixelSize picture;
  double areaWidth = 0;
  double areaHeight = 0;
};

// How the picture area shows the picture: at `zoom` times the fitted view
// (1 is the fitted view, the whole picture, as the window has always shown
// it) with `origin`, the picture point at the area's top-left corner, in
// picture pixels (of the straightened picture when there is one).
struct ZoomPan {
  double zoom = 1;
  PlanePoint origin;
  bool operator==(const ZoomPan&) const = default;
};

// Zooming in stops where one picture pixel covers this many screen pixels:
// enough to place a point on a tenth of a pixel, and no farther.
inline constexpr double kMaxScreenPixelsPerPicturePixel = 16;
// The zoom of Ctrl++ and Ctrl+- and of a notch of the wheel.
inline constexpr double kZoomStep = 1.25;

// From picture pixels to the fitted view's picture pixels: the part shown
// is spread over the whole frame that the fitted view then puts into the
// picture area.
AffineMap ZoomPanMap(const ZoomPan& view);

// Screen pixels per picture pixel at the fitted view, the larger of its two
// directions (they differ only while the picture is stretched); 0 without
// a picture or an area.
double FittedScale(const ZoomFrame& frame);

// The largest zoom: kMaxScreenPixelsPerPicturePixel, or the fitted view
// when that already shows the pixels larger.
double MaxZoom(const ZoomFrame& frame);

// The zoom as the window shows it: screen pixels per picture pixel in
// percent, so 100 shows each picture pixel on one screen pixel.
double ZoomPercent(const ZoomPan& view, const ZoomFrame& frame);

// The part of the picture the area shows, in picture pixels.
PlaneRect VisiblePart(const ZoomPan& view, PixelSize picture);

// The view within its limits: the zoom from the fitted view to MaxZoom, and
// the shown part inside the picture, so the picture never leaves the area
// (at the fitted view there is nothing to pan). A view that no longer fits
// its frame (the window shrank, another picture came) is brought back.
ZoomPan Clamped(ZoomPan view, const ZoomFrame& frame);

// Zooms by factor about anchor, a picture point (the one under the
// pointer), which stays where it is on the screen unless a limit stops the
// zoom or the pan.
ZoomPan ZoomAt(const ZoomPan& view, double factor, PlanePoint anchor,
               const ZoomFrame& frame);

// The zoom factor of a turn of the wheel; angleDelta in eighths of a degree,
// 120 a notch.
double WheelZoomFactor(int angleDelta);

// Moves the picture by (dx, dy) screen pixels, as it follows a dragging
// pointer; the wheel's scrolling moves it the same way.
ZoomPan PanByScreenPixels(const ZoomPan& view, double dx, double dy,
                          const ZoomFrame& frame);

// The least pan that brings point (picture pixels) at least margin screen
// pixels inside the shown part, or centres it where the part is too small
// for the margin; the view as it is when the point is inside already. The
// view follows the pointer or a bar that a key moved out of sight.
ZoomPan ShowPoint(const ZoomPan& view, PlanePoint point, double margin,
                  const ZoomFrame& frame);

// The step of an arrow key for a bar in the fitted view's twips, where the
// bars are kept: the key table's step at the fitted view, shrinking with the
// zoom, so each step moves the bar as far on the screen at every zoom and
// the finest stays below a screen pixel.
double BarStepTwips(int faktor, double zoom);

}  // namespace mnx
