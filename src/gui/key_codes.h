#pragma once

class QKeyEvent;

namespace mnx {

// The key code and modifier bits the key table works with, for a toolkit key
// event.
int VirtualKeyCode(const QKeyEvent& event);
int ModifierBits(const QKeyEvent& event);

}  // namespace mnx
