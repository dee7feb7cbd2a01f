#pragma once

#include <Qt>

namespace mnx {

// The program's pointer shape numbers 1..15 as the toolkit's cursors.
// Numbers outside the range give the arrow.
Qt::CursorShape CursorForShapeNumber(int number);

}  // namespace mnx
