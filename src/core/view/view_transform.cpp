/*
 * Converts places between the picture file's pixels, area twips, the view's logical pixels and its
 * device pixels. FittedView builds the transform: it snaps the picture area to whole logical
 * pixels, lays the fitted rectangle inside the one-pixel border and clamps the zoom to the
 * resulting frame. Picture places pass through the straightening map and then the fitted rectangle
 * to reach area twips, and zoom and pan enter only between area twips and view pixels, so area
 * places read the same at every zoom. Conversions that need a picture give none, or the origin,
 * without one.
 */
#include "view/view_transform.h"

#include <algorithm>
#include <cmath>

namespace mnx {

namespace {

int ToPixel(double twips, double twipsPerPixel) {
  // lround rounds halves away from zero.
  return static_cast<int>(std::lround(twips / twipsPerPixel));
}

}  // namespace

PixelRect WholePixels(const Rect& r, double twipsPerPixel) {
  const int left = ToPixel(r.left, twipsPerPixel);
  const int top = ToPixel(r.top, twipsPerPixel);
  // Each edge is rounded by itself and the width is the difference, so rectangles that touch in
  // twips share a pixel edge: with 15 twips per pixel, left 10 and width 100 give edges 1 and 7, a
  // width of 6.
  const int right = ToPixel(double(r.left) + r.width, twipsPerPixel);
  const int bottom = ToPixel(double(r.top) + r.height, twipsPerPixel);
  return {left, top, right - left, bottom - top};
}

// The fitted view goes the short way, so its places stay exactly what they
// were before there was a zoom.
bool ViewTransform::Zoomed() const { return HasPicture() && zoom != ZoomPan{}; }

AreaPoint ViewTransform::AreaFromView(ViewPoint v) const {
  const double t = screen.twipsPerPixel;
  const AreaPoint shown{viewOrigin.x + v.x * t, viewOrigin.y + v.y * t};
  if (!Zoomed()) return shown;
  // Zoomed implies HasPicture, so the scale is present.
  const PictureScale s = *TwipsPerPicturePixel();
  // The shown offset inside the fitted rectangle is divided by the zoom and the pan origin, turned
  // into twips, is added. With fitted.left 15, zoom 2, origin.x 100 and s.x 10, shown.x 1015 gives
  // 15 + 500 + 1000 = 1515, and ViewFromArea takes 1515 back to 1015.
  return {
      fitted.left + (shown.x - fitted.left) / zoom.zoom + zoom.origin.x * s.x,
      fitted.top + (shown.y - fitted.top) / zoom.zoom + zoom.origin.y * s.y};
}

ViewPoint ViewTransform::ViewFromArea(AreaPoint a) const {
  const double t = screen.twipsPerPixel;
  AreaPoint shown = a;
  if (Zoomed()) {
    const PictureScale s = *TwipsPerPicturePixel();
    shown = {
        fitted.left + zoom.zoom * (a.x - fitted.left - zoom.origin.x * s.x),
        fitted.top + zoom.zoom * (a.y - fitted.top - zoom.origin.y * s.y)};
  }
  return {(shown.x - viewOrigin.x) / t, (shown.y - viewOrigin.y) / t};
}

AreaPoint ViewTransform::AreaFromPointer(ViewPoint reported) const {
  // Half a device pixel in logical pixels: at a device ratio of 2 the pointer moves by 0.25.
  const double half = 0.5 / screen.deviceRatio;
  return AreaFromView({reported.x + half, reported.y + half});
}

PixelPoint ViewTransform::DevicePixelAt(AreaPoint a) const {
  const ViewPoint v = ViewFromArea(a);
  const double r = screen.deviceRatio;
  // floor, not truncation, so a place just left of or above the view gives -1 rather than 0.
  return {static_cast<int>(std::floor(v.x * r)),
          static_cast<int>(std::floor(v.y * r))};
}

bool ViewTransform::HasPicture() const {
  return pictureWidth > 0 && pictureHeight > 0 && fitted.width > 0 &&
         fitted.height > 0;
}

std::optional<AreaPoint> ViewTransform::AreaFromPicture(PicturePoint p) const {
  const std::optional<PictureScale> s = TwipsPerPicturePixel();
  if (!s) return std::nullopt;
  // The straightening acts first, in file pixels; the scale then takes straightened pixels to
  // twips.
  const PlanePoint q = straight({p.x, p.y});
  return AreaPoint{fitted.left + q.x * s->x, fitted.top + q.y * s->y};
}

std::optional<PicturePoint> ViewTransform::PictureFromArea(AreaPoint a) const {
  // A straightening map without an inverse gives no picture place.
  const std::optional<AffineMap> back = Inverse(straight);
  if (!HasPicture() || !back) return std::nullopt;
  // StraightFromArea ignores the zoom, because area twips belong to the fitted view.
  const PlanePoint p = (*back)(StraightFromArea(a));
  return PicturePoint{p.x, p.y};
}

std::optional<PictureScale> ViewTransform::TwipsPerPicturePixel() const {
  if (!HasPicture()) return std::nullopt;
  // The two scales differ when the picture is stretched to the area's shape.
  return PictureScale{fitted.width / pictureWidth,
                      fitted.height / pictureHeight};
}

std::optional<AffineMap> ViewTransform::ViewFromPictureMap() const {
  const std::optional<PictureScale> s = TwipsPerPicturePixel();
  if (!s) return std::nullopt;
  const double t = screen.twipsPerPixel;
  const AffineMap fittedMap =
      Compose(AffineMap::Translation((fitted.left - viewOrigin.x) / t,
                                     (fitted.top - viewOrigin.y) / t),
              AffineMap::Scaling(s->x / t, s->y / t));
  // The zoom and pan act on straightened picture pixels before the scaling into the view, matching
  // AreaFromView's formula.
  return Compose(fittedMap, Compose(ZoomPanMap(zoom), straight));
}

ZoomFrame ViewTransform::Frame() const {
  const double t = screen.twipsPerPixel;
  return {{static_cast<int>(pictureWidth), static_cast<int>(pictureHeight)},
          fitted.width / t,
          fitted.height / t};
}

PlanePoint ViewTransform::StraightFromArea(AreaPoint a) const {
  const std::optional<PictureScale> s = TwipsPerPicturePixel();
  // Without a picture every area place maps to the origin.
  if (!s) return {};
  return {(a.x - fitted.left) / s->x, (a.y - fitted.top) / s->y};
}

ViewTransform FittedView(const Rect& imgBild, const ViewBasis& basis) {
  return FittedView(imgBild, basis, AffineMap{}, ZoomPan{});
}

ViewTransform FittedView(const Rect& imgBild, const ViewBasis& basis,
                         const AffineMap& straight, const ZoomPan& zoom) {
  const double t = basis.screen.twipsPerPixel;
  const PixelRect view = WholePixels(imgBild, t);
  ViewTransform v;
  // viewOrigin is where the snapped view starts relative to imgBild: with 15 twips per pixel and
  // imgBild.left 20, view.left is 1 and viewOrigin.x is -5.
  v.viewOrigin = {view.left * t - imgBild.left, view.top * t - imgBild.top};
  const int inside = 2 * kPictureBorder;
  v.fitted = {v.viewOrigin.x + kPictureBorder * t,
              v.viewOrigin.y + kPictureBorder * t,
              std::max(0, view.width - inside) * t,
              std::max(0, view.height - inside) * t};
  v.pictureWidth = basis.picture.width;
  v.pictureHeight = basis.picture.height;
  v.screen = basis.screen;
  v.straight = straight;
  // The zoom is fitted to this transform's frame, so a zoom kept from another layout or picture is
  // brought back within limits.
  v.zoom = Clamped(zoom, v.Frame());
  return v;
}

}  // namespace mnx
