#pragma once

#include "extract/colour_match.h"
#include "extract/pixels.h"

namespace mnx {

// The picked colour's share of each pixel of a picture, as the tracer reads
// it: from a picture held whole, or from the colour's map of a big one.
class ShareField {
 public:
  virtual ~ShareField() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The share of pixel (x, y), which lies inside the picture.
  virtual float Share(int x, int y) const = 0;
};

// Shares of a picture held whole, worked out for just the pixels the tracer
// looks at, so a trace costs nothing for the rest of the picture.
class ViewShares final : public ShareField {
 public:
  ViewShares(const PixelView& view, const ColourRule& rule)
      : view_(view), match_(rule) {}
  int Width() const override { return view_.Empty() ? 0 : view_.width; }
  int Height() const override { return view_.Empty() ? 0 : view_.height; }
  float Share(int x, int y) const override {
    return match_.Share(view_.Row(y)[x]);
  }

 private:
  PixelView view_;
  ColourMatch match_;
};

}  // namespace mnx
