#pragma once

#include <cstddef>
#include <vector>

#include "extract/pixels.h"

namespace mnx {

// What a blob covers: its pixels weighted by their shares of the colour.
struct Blob {
  double w = 0, wx = 0, wy = 0, wxx = 0, wyy = 0, wxy = 0;
  long of = 0;  // pixels that are of the colour
  int left = 0, top = 0, right = -1, bottom = -1;  // its pixels' bounds

  void Add(int x, int y, double share);
  void Add(const Blob& other);
  CurvePoint Centre() const;
  // The spread along a unit direction.
  double Variance(CurvePoint axis) const;
  // The direction of the widest spread.
  CurvePoint LongAxis() const;
};

// Pixels with a share of the colour joined into blobs row by row (touching
// at an edge or a corner), keeping only the runs of the row above. Faint
// pixels join too, so the thin anti-aliased outline of an open marker stays
// one blob and its fringe counts; a blob without a pixel of the colour is
// noise.
class BlobScan {
 public:
  BlobScan(CurvePoint click, double reach) : click_(click), reach_(reach) {}

  // One row of shares, for the pixels from column `left` on.
  void Row(const float* shares, int y, int left, int width);
  // More blobs than any chart has markers: the colour is noise.
  bool TooMany() const;
  // The blobs, with pieces that lie within two pixels of each other joined
  // (an outline broken where a line of another colour passes under it).
  // `seed` is the index of the one with the pixel of the colour nearest to
  // the click within reach, or -1.
  std::vector<Blob> Finish(int& seed);

 private:
  struct Run {
    int first, last;  // columns, inclusive
    int blob;
  };

  int Find(int b);
  int Join(int a, int b);

  CurvePoint click_;
  double reach_;
  double seedDistance_;
  int seed_ = -1;
  std::vector<int> parent_;
  std::vector<Blob> blobs_;
  std::vector<Run> above_, here_;
};

}  // namespace mnx
