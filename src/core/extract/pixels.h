#pragma once

#include <cstddef>
#include <cstdint>

namespace mnx {

// Picture pixels as the window holds them: one 32-bit word each, 0xAARRGGBB
// (alpha ignored), rows `stride` words apart. An RGB32 or ARGB32 QImage is
// handed over without a copy: its bits, width, height, bytesPerLine / 4.
struct PixelView {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;

  bool Empty() const { return !pixels || width <= 0 || height <= 0; }
  const std::uint32_t* Row(int y) const { return pixels + y * stride; }
};

// Whole pixels: columns [left, left + width), rows [top, top + height).
struct PixelBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

// A place on the picture in continuous picture pixels (pixel (i, j) covers
// [i, i + 1) x [j, j + 1), its centre is (i + 0.5, j + 0.5)); the sampling
// functions take data values in the same shape.
struct CurvePoint {
  double x = 0;
  double y = 0;
};

// Where extraction works, in picture pixels: the box the user dragged, or
// the x range between the x start and x end lines over the whole height.
// Its sides may come in either order.
struct Area {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

Area XRange(double x1, double x2, int pictureHeight);

// The pixels whose centres lie in the area and in a picture of this size.
PixelBox PixelsIn(const Area& area, int width, int height);

// Pixels supplied in parts, for a picture too big to hold whole at full
// resolution. Extraction asks for boxes inside the picture: full-width bands
// of its area, top to bottom, for the colour's map and the markers.
class PixelSource {
 public:
  virtual ~PixelSource() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The pixels of `box` (inside the picture) as a view of box.width x
  // box.height, valid until the next call; an empty view when they cannot
  // be had.
  virtual PixelView Read(const PixelBox& box) = 0;
};

// Rows of the area asked for at a time.
inline constexpr int kBandRows = 64;

// A picture held whole: parts are views into it, nothing is copied.
class ViewSource final : public PixelSource {
 public:
  explicit ViewSource(const PixelView& view) : view_(view) {}
  int Width() const override { return view_.width; }
  int Height() const override { return view_.height; }
  PixelView Read(const PixelBox& box) override;

 private:
  PixelView view_;
};

}  // namespace mnx
