#include "lean_style.h"

#include <qdrawutil.h>

#include <QFile>
#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <algorithm>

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
    return Loaded().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Loaded().availableSizes(mode, state);
  }
  QIconEngine* clone() const override {
    return new DeferredStandardIcon(*this);
  }

 private:
  QIcon& Loaded() {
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

// The frame picture of the style's group boxes, its corners, and the gap
// between a box's top and its frame (below the title when there is one).
constexpr char kGroupBoxFrame[] =
    ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
constexpr QMargins kFrameCorners(6, 6, 6, 6);
constexpr int kFrameGap = 3;

// With a named format and no guessing, the reader goes straight to the
// format's own handler instead of asking every plugin first.
QPixmap ReadPngOnly(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&file, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace

QIcon LeanStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                              const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton ||
      icon == SP_ToolBarVerticalExtensionButton) {
    return QIcon(new DeferredStandardIcon(baseStyle(), icon));
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

void LeanStyle::drawPrimitive(PrimitiveElement element,
                              const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  if (element == PE_FrameGroupBox &&
      DrawGroupBoxFrame(option, painter, widget)) {
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Only for the style whose frame picture this is; any other style (chosen
// by the user's desktop) draws its own frames.
bool LeanStyle::DrawGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  if (baseStyle()->name() != QLatin1String("fusion")) return false;
  if (!frameRead_) {
    frame_ = ReadPngOnly(QLatin1String(kGroupBoxFrame));
    frameRead_ = true;
  }
  if (frame_.isNull()) return false;
  const auto* box = qobject_cast<const QGroupBox*>(widget);
  const bool bare =
      box != nullptr && !box->isCheckable() && box->title().isEmpty();
  const int title =
      bare ? 0
           : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                      option->fontMetrics.height());
  qDrawBorderPixmap(painter, option->rect.adjusted(0, title + kFrameGap, 0, 0),
                    kFrameCorners, frame_);
  return true;
}

}  // namespace mnx
