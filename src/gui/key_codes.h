#pragma once

class QKeyEvent;

namespace mnx {

// The key code and modifier bits (1 Shift, 2 Ctrl, 4 Alt) the key table
// works with, for a toolkit key event.
int VirtualKeyCode(const QKeyEvent& event);
int ModifierBits(const QKeyEvent& event);

}  // namespace mnx
