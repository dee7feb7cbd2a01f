/*
 * Reads a settings box's text as its leading number rounded down, so "2.7" gives 2 and "-0.5"
 * gives -1. A value beyond ±1e6, or a NaN, which fails both comparisons, gives 0.
 */
#include "axes/appearance_settings.h"

#include <cmath>

#include "measure/leading_number.h"

namespace mnx {

int SettingNumber(const std::string& text) {
  const double v = std::floor(LeadingNumber(text));
  if (!(v >= -1e6 && v <= 1e6)) return 0;
  return static_cast<int>(v);
}

}  // namespace mnx
