#pragma once

#include "drawings.h"
#include "twips.h"

class QLabel;
class QString;
class QWidget;

namespace mnx {

// The captions beside the keys, the same in the help panel and the help
// window: the modifiers that make the arrow keys' step finer, and the keys
// that add a point.
inline constexpr const char* kModifierKeysCaption = "Shift, Ctrl, Ctrl + Shift";
inline constexpr const char* kAddKeysCaption = "Space, Enter";

// The pieces shared by the help panel and the help window: a drawn key
// named Picture1(index), and a bold 13.5 point caption beside the keys.
PictureControl* AddKeyPicture(QWidget* parent, int index, Drawing key,
                              const Rect& place, const Twips& twips);
QLabel* AddKeyCaption(QWidget* parent, const char* name, const QString& text,
                      const Rect& place, const Twips& twips);

}  // namespace mnx
