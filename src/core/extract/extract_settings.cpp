/*
 * Clamps a setting into its range; NaN takes the fallback, and infinities take the nearer bound.
 */
#include "extract/extract_settings.h"

#include <algorithm>
#include <cmath>

namespace mnx {

double Within(const SettingRange& range, double value) {
  if (std::isnan(value)) return range.fallback;
  return std::clamp(value, range.minimum, range.maximum);
}

}  // namespace mnx
