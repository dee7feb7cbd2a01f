/*
 * Translates a toolkit key event into the key table's terms. VirtualKeyCode maps navigation keys,
 * function keys, space, digits and letters, and gives 0 for anything else. ModifierBits maps
 * Shift, Ctrl and Alt to the table's modifier bits.
 */
#include "key_codes.h"

#include <QKeyEvent>

#include "axes/key_table.h"

namespace mnx {

int VirtualKeyCode(const QKeyEvent& event) {
  const int k = event.key();
  switch (k) {
    // Backtab maps to Tab as well, with its Shift left to ModifierBits.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return key::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return key::kEnter;
    case Qt::Key_Left:
      return key::kLeft;
    case Qt::Key_Up:
      return key::kUp;
    case Qt::Key_Right:
      return key::kRight;
    case Qt::Key_Down:
      return key::kDown;
    case Qt::Key_Escape:
      return key::kEscape;
    default:
      break;
  }
  // Function keys map in order, so F5 gives key::kF1 + 4.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return key::kF1 + (k - Qt::Key_F1);
  // Space, digits and letters share their codes with the toolkit's keys.
  if (k == Qt::Key_Space || (k >= Qt::Key_0 && k <= Qt::Key_9) ||
      (k >= Qt::Key_A && k <= Qt::Key_Z)) {
    return k;
  }
  return 0;
}

int ModifierBits(const QKeyEvent& event) {
  const Qt::KeyboardModifiers m = event.modifiers();
  return (m & Qt::ShiftModifier ? modifier::kShift : 0) |
         (m & Qt::ControlModifier ? modifier::kCtrl : 0) |
         (m & Qt::AltModifier ? modifier::kAlt : 0);
}

}  // namespace mnx
