/*
 * Derives zoom-and-pan views of the straightened picture from user actions and keeps them within
 * limits. ZoomAt, PanByScreenPixels and ShowPoint each build a new ZoomPan and pass it through
 * Clamped, which holds the zoom between the fitted view and MaxZoom and keeps the visible part
 * inside the picture. Screen pixels per picture pixel come from the frame: the area's size over
 * the picture's, times the zoom. Without a usable frame, Clamped gives the fitted view and the pan
 * and follow functions return the view unchanged.
 */
#include "view/zoom_pan.h"

#include <algorithm>
#include <cmath>

namespace mnx {

namespace {

// Zooming in and out by the same steps comes back to the fitted view, not
// to a hair beside it.
constexpr double kFittedSnap = 1e-9;

bool HasFrame(const ZoomFrame& frame) {
  return frame.picture.width > 0 && frame.picture.height > 0 &&
         frame.areaWidth > 0 && frame.areaHeight > 0;
}

// Screen pixels per picture pixel at the view's zoom, along each axis.
PlanePoint ScreenScales(const ZoomPan& view, const ZoomFrame& frame) {
  return {view.zoom * frame.areaWidth / frame.picture.width,
          view.zoom * frame.areaHeight / frame.picture.height};
}

// The origin along one axis that shows `point` with `margin` on both sides
// of a span of `shown` starting at `origin`.
double Follow(double origin, double shown, double point, double margin) {
  // A margin too wide for the span centres the point: a span of 100 with a margin of 60 gives
  // point − 50.
  if (2 * margin >= shown) return point - shown / 2;
  if (point < origin + margin) return point - margin;
  if (point > origin + shown - margin) return point + margin - shown;
  return origin;
}

}  // namespace

AffineMap ZoomPanMap(const ZoomPan& view) {
  // Sends p to zoom·(p − origin), so origin lands at 0 and a span of picture.width / zoom fills
  // the whole picture width.
  return {view.zoom,
          0,
          0,
          view.zoom,
          -view.zoom * view.origin.x,
          -view.zoom * view.origin.y};
}

double FittedScale(const ZoomFrame& frame) {
  if (!HasFrame(frame)) return 0;
  return std::max(frame.areaWidth / frame.picture.width,
                  frame.areaHeight / frame.picture.height);
}

double MaxZoom(const ZoomFrame& frame) {
  const double fitted = FittedScale(frame);
  if (fitted <= 0) return 1;
  // A fitted scale of 0.5 allows zoom 32; a fitted scale of 20 already exceeds 16, so the zoom
  // stays 1.
  return std::max(1.0, kMaxScreenPixelsPerPicturePixel / fitted);
}

double ZoomPercent(const ZoomPan& view, const ZoomFrame& frame) {
  return 100 * view.zoom * FittedScale(frame);
}

PlaneRect VisiblePart(const ZoomPan& view, PixelSize picture) {
  return {view.origin.x, view.origin.y, picture.width / view.zoom,
          picture.height / view.zoom};
}

ZoomPan Clamped(ZoomPan view, const ZoomFrame& frame) {
  if (!HasFrame(frame) || !std::isfinite(view.zoom) ||
      !std::isfinite(view.origin.x) || !std::isfinite(view.origin.y)) {
    return {};
  }
  view.zoom = std::clamp(view.zoom, 1.0, MaxZoom(frame));
  // Zooming in and out by the same steps can leave something like 1 + 1e-16, which this turns into
  // exactly 1.
  if (view.zoom - 1 < kFittedSnap) view.zoom = 1;
  const PlaneRect shown = VisiblePart(view, frame.picture);
  // At zoom 1 the shown width equals the picture width, so the origin is forced to 0.
  view.origin.x =
      std::clamp(view.origin.x, 0.0, frame.picture.width - shown.width);
  view.origin.y =
      std::clamp(view.origin.y, 0.0, frame.picture.height - shown.height);
  return view;
}

ZoomPan ZoomAt(const ZoomPan& view, double factor, PlanePoint anchor,
               const ZoomFrame& frame) {
  const ZoomPan zoomed = Clamped({view.zoom * factor, view.origin}, frame);
  // The anchor's distance from the origin shrinks by the clamped zoom ratio. From zoom 1 to 2 with
  // anchor 100 and origin 0, the new origin is 50 and the anchor stays 100 screen units from the
  // corner.
  const double keep = view.zoom / zoomed.zoom;
  return Clamped({zoomed.zoom,
                  {anchor.x - (anchor.x - view.origin.x) * keep,
                   anchor.y - (anchor.y - view.origin.y) * keep}},
                 frame);
}

double WheelZoomFactor(int angleDelta) {
  // One notch of 120 gives 1.25, and −240 gives 0.64.
  return std::pow(kZoomStep, angleDelta / 120.0);
}

ZoomPan PanByScreenPixels(const ZoomPan& view, double dx, double dy,
                          const ZoomFrame& frame) {
  if (!HasFrame(frame)) return view;
  const PlanePoint scale = ScreenScales(view, frame);
  return Clamped(
      {view.zoom, {view.origin.x - dx / scale.x, view.origin.y - dy / scale.y}},
      frame);
}

ZoomPan ShowPoint(const ZoomPan& view, PlanePoint point, double margin,
                  const ZoomFrame& frame) {
  if (!HasFrame(frame)) return view;
  const PlanePoint scale = ScreenScales(view, frame);
  const PlaneRect shown = VisiblePart(view, frame.picture);
  return Clamped({view.zoom,
                  {Follow(shown.left, shown.width, point.x, margin / scale.x),
                   Follow(shown.top, shown.height, point.y, margin / scale.y)}},
                 frame);
}

double BarStepTwips(int faktor, double zoom) {
  // At zoom 1 or less the step is faktor itself; at zoom 4 a faktor of 8 gives 2 twips.
  return zoom > 1 ? faktor / zoom : faktor;
}

}  // namespace mnx
