/*
 * Groups pixels that carry a share of the colour into blobs, using a union-find over runs in a
 * row, and sums each blob's weighted moments. Row must be called once per row, top to bottom,
 * because each call joins its runs to the runs kept from the call before. Finish then merges roots
 * that lie within kPieceGap pixels of each other and returns only blobs with a pixel of the
 * colour. The parent_ and blobs_ vectors share their indices.
 */
#include "extract/blob_scan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "extract/colour_match.h"

namespace mnx {

namespace {

// More separate pieces of the colour than any chart has markers: noise.
constexpr std::size_t kMaxBlobs = 1u << 21;
// Pieces this close belong to one marker.
constexpr int kPieceGap = 2;

}  // namespace

// Pixel centres lie at +0.5 so that moments are in continuous picture coordinates. An empty blob
// (right < left) takes the first pixel as its bounds, otherwise the default 0 would pull left and
// top to 0.
void Blob::Add(int x, int y, double share) {
  const double cx = x + 0.5, cy = y + 0.5;
  w += share;
  wx += share * cx;
  wy += share * cy;
  wxx += share * cx * cx;
  wyy += share * cy * cy;
  wxy += share * cx * cy;
  of += share >= kMatchShare;
  if (right < left) {
    left = right = x;
    top = bottom = y;
  }
  left = std::min(left, x);
  right = std::max(right, x);
  top = std::min(top, y);
  bottom = std::max(bottom, y);
}

// An empty other changes nothing, and an empty this copies other whole, for the same reason as the
// bounds above.
void Blob::Add(const Blob& o) {
  if (o.right < o.left) return;
  if (right < left) {
    *this = o;
    return;
  }
  w += o.w;
  wx += o.wx;
  wy += o.wy;
  wxx += o.wxx;
  wyy += o.wyy;
  wxy += o.wxy;
  of += o.of;
  left = std::min(left, o.left);
  right = std::max(right, o.right);
  top = std::min(top, o.top);
  bottom = std::max(bottom, o.bottom);
}

CurvePoint Blob::Centre() const { return {wx / w, wy / w}; }

// Builds the covariance from the raw moments and projects it onto axis. For example, axis (1,0)
// gives the spread along x alone.
double Blob::Variance(CurvePoint axis) const {
  const CurvePoint c = Centre();
  const double xx = wxx / w - c.x * c.x, yy = wyy / w - c.y * c.y,
               xy = wxy / w - c.x * c.y;
  return axis.x * axis.x * xx + 2 * axis.x * axis.y * xy + axis.y * axis.y * yy;
}

CurvePoint Blob::LongAxis() const {
  const CurvePoint c = Centre();
  const double xx = wxx / w - c.x * c.x, yy = wyy / w - c.y * c.y,
               xy = wxy / w - c.x * c.y;
  // This is the principal axis of the 2x2 covariance. For example, xx=4, yy=1, xy=0 gives angle 0,
  // so the axis is (1,0).
  const double angle = 0.5 * std::atan2(2 * xy, xx - yy);
  return {std::cos(angle), std::sin(angle)};
}

void BlobScan::Row(const float* shares, int y, int left, int width) {
  // A scan with no blobs yet resets seedDistance_, which has no initial value.
  if (parent_.empty()) seedDistance_ = std::numeric_limits<double>::infinity();
  here_.clear();
  std::size_t above = 0;
  // A row whose centre is farther than reach from the click in y cannot hold a seed, so distance
  // checks are skipped there.
  const bool nearClick = std::abs(y + 0.5 - click_.y) <= reach_;
  for (int x = 0; x < width;) {
    if (shares[x] <= 0) {
      ++x;
      continue;
    }
    const int first = x;
    Blob run;
    bool nearest = false;
    for (; x < width && shares[x] > 0; ++x) {
      run.Add(left + x, y, shares[x]);
      if (nearClick && shares[x] >= kMatchShare) {
        const double d =
            std::hypot(left + x + 0.5 - click_.x, y + 0.5 - click_.y);
        if (d <= reach_ && d < seedDistance_) {
          seedDistance_ = d;
          nearest = true;
        }
      }
    }
    const int last = x - 1;
    while (above < above_.size() && above_[above].last < first - 1) ++above;
    int blob = -1;
    for (std::size_t k = above;
         k < above_.size() && above_[k].first <= last + 1; ++k) {
      const int root = Find(above_[k].blob);
      blob = blob < 0 ? root : Join(blob, root);
    }
    if (blob < 0) {
      blob = int(parent_.size());
      parent_.push_back(blob);
      blobs_.emplace_back();
    }
    // Find and Join both return roots, so the run's moments go to the root blob.
    blobs_[blob].Add(run);
    here_.push_back({first, last, blob});
    // The seed may later be joined under another root, so Finish resolves it with Find.
    if (nearest) seed_ = blob;
  }
  std::swap(above_, here_);
}

// Every blob ever started counts, including ones later joined.
bool BlobScan::TooMany() const { return parent_.size() > kMaxBlobs; }

int BlobScan::Find(int b) {
  while (parent_[b] != b) b = parent_[b] = parent_[parent_[b]];
  return b;
}

int BlobScan::Join(int a, int b) {
  if (a == b) return a;
  // The heavier blob stays the root and takes in the lighter one's moments.
  if (blobs_[a].w < blobs_[b].w) std::swap(a, b);
  parent_[b] = a;
  blobs_[a].Add(blobs_[b]);
  return a;
}

std::vector<Blob> BlobScan::Finish(int& seed) {
  const int seedRoot = seed_ < 0 ? -1 : Find(seed_);
  std::vector<int> roots;
  for (std::size_t i = 0; i < parent_.size(); ++i) {
    // Roots without any pixel of the colour are dropped before merging, so faint-only blobs never
    // bridge two pieces.
    if (parent_[i] == int(i) && blobs_[i].of > 0) roots.push_back(int(i));
  }
  // Pieces close together, found by a sweep along x.
  std::sort(roots.begin(), roots.end(),
            [&](int a, int b) { return blobs_[a].left < blobs_[b].left; });
  for (std::size_t i = 0; i < roots.size(); ++i) {
    const Blob a = blobs_[roots[i]];
    for (std::size_t j = i + 1;
         j < roots.size() && blobs_[roots[j]].left <= a.right + kPieceGap;
         ++j) {
      const Blob& b = blobs_[roots[j]];
      // Boxes join when they are within the gap in y too. For example, a.bottom=10 joins b.top=12,
      // but not b.top=13.
      if (b.top <= a.bottom + kPieceGap && a.top <= b.bottom + kPieceGap) {
        Join(Find(roots[i]), Find(roots[j]));
      }
    }
  }
  std::vector<Blob> blobs;
  seed = -1;
  for (const int r : roots) {
    if (Find(r) != r) continue;
    // The seed's root is translated into its index in the returned vector.
    if (seedRoot >= 0 && Find(seedRoot) == r) seed = int(blobs.size());
    blobs.push_back(blobs_[r]);
  }
  return blobs;
}

}  // namespace mnx
