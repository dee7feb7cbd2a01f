#pragma once

#include <vector>

#include "extract/colour_match.h"
#include "extract/extract_settings.h"
#include "extract/pixels.h"

namespace mnx {

struct MarkerSettings {
  Area area;
  double spread = kMarkerSpreadRange.fallback;
  double reach = kReachRange.fallback;
};

struct MarkerResult {
  ExtractStatus status = ExtractStatus::kDone;
  // Each marker's centre (the centroid of what it covers), ordered by x.
  std::vector<CurvePoint> centres;
  int splitPairs = 0;       // blobs of two touching markers, split
  int clumps = 0;           // blobs of three or more markers, left out
  int markersInClumps = 0;  // about how many markers those hold
};

// Finds every marker of the clicked one's colour and size in the area: a
// blob of the colour the clicked blob's size (within the spread) is one
// marker; one of twice that size is two touching markers, split along its
// length; a bigger one is a clump, only counted. Smaller blobs (text,
// specks) are passed over. The area is read in bands from top to bottom.
MarkerResult FindMarkers(PixelSource& source, const ColourRule& rule,
                         CurvePoint click, const MarkerSettings& settings,
                         const Progress& progress = {});

}  // namespace mnx
