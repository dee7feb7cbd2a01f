#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace mnx {

// The toolkit's own style, drawn without loading every picture format
// plugin while the first window is built and painted. Two of its parts
// would do that when first used, since the toolkit asks every plugin about
// a picture file before it reads one:
// - the arrow of the menu bar's overflow button, which is now read only
//   when it is first drawn (it shows only on a window too narrow for its
//   menus);
// - the frame of a group box, a picture among the toolkit's resources that
//   is now read here by the PNG reader alone and drawn as the style draws
//   it.
class LeanStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                     QPainter* painter, const QWidget* widget) const override;

 private:
  bool DrawGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const;

  mutable bool frameRead_ = false;
  mutable QPixmap frame_;
};

}  // namespace mnx
