#pragma once

#include <QColor>

#include "axes/palette.h"

namespace mnx {

// The colour of palette index n as the toolkit's colour.
inline QColor PaletteColour(int n) {
  const Rgb c = PalettenFarbe(n);
  return QColor(c.red, c.green, c.blue);
}

}  // namespace mnx
