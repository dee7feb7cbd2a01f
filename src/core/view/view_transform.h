#pragma once

#include <optional>

#include "geometry.h"
#include "platform.h"
#include "view/affine_map.h"
#include "view/zoom_pan.h"

namespace mnx {

// A place in picture-area twips: from imgBild's top-left corner, so its
// place in the window is imgBild.left + x, imgBild.top + y. The calibration
// reads these.
struct AreaPoint {
  double x = 0;
  double y = 0;
  bool operator==(const AreaPoint&) const = default;
};

// A place on the picture file's own full-size pixel grid, continuous: pixel
// (i, j) covers [i, i + 1) x [j, j + 1), its centre at (i + 0.5, j + 0.5).
struct PicturePoint {
  double x = 0;
  double y = 0;
  bool operator==(const PicturePoint&) const = default;
};

// A place in the picture view's logical pixels from the view's top-left
// corner, as its mouse events report it: fractional on a scaled screen.
struct ViewPoint {
  double x = 0;
  double y = 0;
  bool operator==(const ViewPoint&) const = default;
};

// A rectangle in picture-area twips.
struct AreaRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  bool operator==(const AreaRect&) const = default;
};

// A rectangle in whole logical pixels.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// Area twips per picture pixel along each axis.
struct PictureScale {
  double x = 0;
  double y = 0;
};

// The screen the picture is shown on: twips per logical pixel (1440 /
// logical DPI) and device pixels per logical pixel.
struct ScreenScale {
  double twipsPerPixel = 15;
  double deviceRatio = 1;
  bool operator==(const ScreenScale&) const = default;
};

// What the fitted view needs besides the picture area's place, as the
// window reports it: the full size of the picture drawn there (a file's own
// size, or a pasted bitmap's) and the screen.
struct ViewBasis {
  PixelSize picture;
  ScreenScale screen;
};

// The single border of the picture area, in logical pixels; the picture is
// drawn inside it.
inline constexpr int kPictureBorder = 1;

// A rectangle in twips on whole pixels, as every control is placed: each
// edge goes to the nearest pixel, so controls that touch in twips touch on
// the screen.
PixelRect WholePixels(const Rect& r, double twipsPerPixel);

// How the picture lies in the picture area and how the screen's pixels lie
// over both. Every conversion of a place on the picture goes through one of
// these, so the readout, clicks, marks, the magnifier and the bars agree. A
// plain value: a change of the view (another layout, a new picture, a zoom)
// is a new transform.
//
// Area twips are those of the fitted view, where the whole (straightened)
// picture fills the area: the bars, the calibration and the project keep
// them whatever the zoom. The chain from the picture file's pixels to the
// screen is: straightening, the fitted view (area twips), then zoom and pan
// (the view's pixels). So a straightened picture is what the bars lie on,
// and a zoom changes only where the screen shows a place, never its
// reading.
struct ViewTransform {
  AreaPoint viewOrigin;     // the view's top-left corner, where pointers count
  AreaRect fitted;          // where the whole picture lies at the fitted view
  double pictureWidth = 0;  // the picture's full size in its own pixels
  double pictureHeight = 0;
  ScreenScale screen;
  AffineMap straight;  // the file's pixels to the straightened picture's
  ZoomPan zoom;        // of the straightened picture; 1 is the fitted view

  bool operator==(const ViewTransform&) const = default;

  // Continuous logical pixels of the view and area twips, both ways,
  // through the zoom.
  AreaPoint AreaFromView(ViewPoint v) const;
  ViewPoint ViewFromArea(AreaPoint a) const;

  // A pointer position as the view reports it stands for the centre of the
  // device pixel under it: a click reads the middle of what the user sees
  // there, so it agrees with places taken from the picture's own pixels.
  AreaPoint AreaFromPointer(ViewPoint reported) const;
  // The view's device pixel that holds an area place, where a mark of it
  // is drawn: a click's place gives back the pixel clicked.
  PixelPoint DevicePixelAt(AreaPoint a) const;

  // Picture pixels (of the file) and area twips, both ways, through the
  // straightening; none without a picture.
  bool HasPicture() const;
  std::optional<AreaPoint> AreaFromPicture(PicturePoint p) const;
  std::optional<PicturePoint> PictureFromArea(AreaPoint a) const;
  // Area twips per pixel of the straightened picture, at the fitted view.
  std::optional<PictureScale> TwipsPerPicturePixel() const;

  // The map from the file's pixels to the view's logical pixels, which the
  // picture is drawn through; none without a picture.
  std::optional<AffineMap> ViewFromPictureMap() const;
  // What the zoom works within: the picture and the fitted view's size in
  // logical pixels.
  ZoomFrame Frame() const;
  // A place in area twips as a point of the straightened picture, where the
  // zoom's anchors and followed points live.
  PlanePoint StraightFromArea(AreaPoint a) const;

 private:
  bool Zoomed() const;
};

// The view the window draws: the picture area at imgBild's place in whole
// logical pixels, the picture stretched over the inside of its border.
ViewTransform FittedView(const Rect& imgBild, const ViewBasis& basis);

// The same with the picture straightened by straight (the file's pixels to
// the straightened picture's), then zoomed and panned by zoom, which is
// kept within its limits.
ViewTransform FittedView(const Rect& imgBild, const ViewBasis& basis,
                         const AffineMap& straight, const ZoomPan& zoom);

}  // namespace mnx
