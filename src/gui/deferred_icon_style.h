#pragma once

#include <QProxyStyle>

namespace mnx {

// The toolkit's own style, with one difference: the arrow of the menu bar's
// overflow button is read from its picture file only when it is first drawn.
// Reading it at once would load every picture format plugin while the
// window is still being built, although the arrow shows only on a window
// too narrow for its menus.
class DeferredIconStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override;
};

}  // namespace mnx
