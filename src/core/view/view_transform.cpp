#include "view/view_transform.h"

#include <algorithm>
#include <cmath>

namespace mnx {

namespace {

int ToPixel(double twips, double twipsPerPixel) {
  return static_cast<int>(std::lround(twips / twipsPerPixel));
}

}  // namespace

PixelRect WholePixels(const Rect& r, double twipsPerPixel) {
  const int left = ToPixel(r.left, twipsPerPixel);
  const int top = ToPixel(r.top, twipsPerPixel);
  const int right = ToPixel(double(r.left) + r.width, twipsPerPixel);
  const int bottom = ToPixel(double(r.top) + r.height, twipsPerPixel);
  return {left, top, right - left, bottom - top};
}

AreaPoint ViewTransform::AreaFromView(ViewPoint v) const {
  const double t = screen.twipsPerPixel;
  return {viewOrigin.x + v.x * t, viewOrigin.y + v.y * t};
}

ViewPoint ViewTransform::ViewFromArea(AreaPoint a) const {
  const double t = screen.twipsPerPixel;
  return {(a.x - viewOrigin.x) / t, (a.y - viewOrigin.y) / t};
}

AreaPoint ViewTransform::AreaFromPointer(ViewPoint reported) const {
  const double half = 0.5 / screen.deviceRatio;
  return AreaFromView({reported.x + half, reported.y + half});
}

PixelPoint ViewTransform::DevicePixelAt(AreaPoint a) const {
  const ViewPoint v = ViewFromArea(a);
  const double r = screen.deviceRatio;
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
  return AreaPoint{fitted.left + p.x * s->x, fitted.top + p.y * s->y};
}

std::optional<PicturePoint> ViewTransform::PictureFromArea(AreaPoint a) const {
  const std::optional<PictureScale> s = TwipsPerPicturePixel();
  if (!s) return std::nullopt;
  return PicturePoint{(a.x - fitted.left) / s->x, (a.y - fitted.top) / s->y};
}

std::optional<PictureScale> ViewTransform::TwipsPerPicturePixel() const {
  if (!HasPicture()) return std::nullopt;
  return PictureScale{fitted.width / pictureWidth,
                      fitted.height / pictureHeight};
}

ViewTransform FittedView(const Rect& imgBild, const ViewBasis& basis) {
  const double t = basis.screen.twipsPerPixel;
  const PixelRect view = WholePixels(imgBild, t);
  ViewTransform v;
  v.viewOrigin = {view.left * t - imgBild.left, view.top * t - imgBild.top};
  const int inside = 2 * kPictureBorder;
  v.fitted = {v.viewOrigin.x + kPictureBorder * t,
              v.viewOrigin.y + kPictureBorder * t,
              std::max(0, view.width - inside) * t,
              std::max(0, view.height - inside) * t};
  v.pictureWidth = basis.picture.width;
  v.pictureHeight = basis.picture.height;
  v.screen = basis.screen;
  return v;
}

}  // namespace mnx
