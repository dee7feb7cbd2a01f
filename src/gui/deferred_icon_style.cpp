/*
 * Postpones the toolbar extension button's icons. For either of the two extension arrows,
 * standardIcon returns an icon whose engine holds only the base style and the icon's number. The
 * base style is asked for the real icon on the engine's first paint, size or pixmap request, and
 * every later request uses that icon. All other icons go straight to the proxy's normal handling.
 */
#include "deferred_icon_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace mnx {

namespace {

// Stands for a standard icon of a style and asks the style for it at its
// first use; every use then goes to that icon.
class DeferredStandardIcon : public QIconEngine {
 public:
  DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which)
      : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
             QIcon::State state) override {
    Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode,
                   QIcon::State state) override {
    return Loaded().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode,
                 QIcon::State state) override {
    return Loaded().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    // The pixmap overload that takes a device pixel ratio, so the scale the toolkit asks for
    // reaches the loaded icon.
    return Loaded().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Loaded().availableSizes(mode, state);
  }
  // The default copy carries loaded_ and icon_ as they stand, so a copy made after the first use
  // does not ask the style again.
  QIconEngine* clone() const override {
    return new DeferredStandardIcon(*this);
  }

 private:
  QIcon& Loaded() {
    // QPointer becomes null once the style is destroyed; then the empty icon_ is returned and
    // nothing is marked loaded.
    if (!loaded_ && style_ != nullptr) {
      icon_ = style_->standardIcon(which_);
      loaded_ = true;
    }
    return icon_;
  }

  QPointer<QStyle> style_;  // the proxy's base style
  QStyle::StandardPixmap which_;
  bool loaded_ = false;
  QIcon icon_;
};

}  // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon,
                                      const QStyleOption* option,
                                      const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton ||
      icon == SP_ToolBarVerticalExtensionButton) {
    return QIcon(new DeferredStandardIcon(baseStyle(), icon));
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace mnx
