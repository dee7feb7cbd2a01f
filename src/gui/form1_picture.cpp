// The picture and the bars over it. A pointer position becomes a place on
// the picture here, through the core's view transform and nowhere else.
#include <QCheckBox>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include "app/form1_input.h"
#include "app/picture_press.h"
#include "bar_widget.h"
#include "cursor_shapes.h"
#include "form1.h"
#include "picture_overlays.h"
#include "picture_view.h"
#include "view/bar_pixels.h"

namespace mnx {

namespace {

MouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return MouseButton::Other;
  }
}

ViewPoint ViewPointOf(QPointF p) { return {p.x(), p.y()}; }

}  // namespace

void Form1::ConnectPictureEvents() {
  s_.view.screen = {twips_.perPixel(), devicePixelRatioF()};
  connect(imgBild_, &PictureView::mouseMoved, this, &Form1::OnPictureMouseMove);
  connect(imgBild_, &PictureView::mousePressed, this, &Form1::OnPicturePressed);
  connect(imgBild_, &PictureView::pictureChanged, this, [this](QSize size) {
    s_.view.picture = {size.width(), size.height()};
  });
  for (int i = 0; i < 4; ++i) {
    const BarId id = static_cast<BarId>(i);
    connect(bars_[i], &BarWidget::pressed, this,
            [this, id](Qt::MouseButton button, QPointF pos) {
              OnBarPressed(id, button, pos);
            });
    connect(bars_[i], &BarWidget::moved, this,
            [this, id](QPointF pos) { OnBarMoved(id, pos); });
    connect(bars_[i], &BarWidget::released, this,
            [this, id] { OnBarReleased(id); });
  }
}

void Form1::FollowScreen() {
  s_.view.screen.deviceRatio = devicePixelRatioF();
  QWindow* native = windowHandle();
  if (native == nullptr) return;
  connect(native, &QWindow::screenChanged, this, [this] {
    s_.view.screen.deviceRatio = devicePixelRatioF();
    Refresh();
  });
}

void Form1::OnPictureMouseMove(QPointF pos) {
  ShowPointerSetting(*imgBild_, s_.settings.mausCursorBild);
  const ViewTransform view = FittedView(s_);
  const AreaPoint at = view.AreaFromPointer(ViewPointOf(pos));
  imgBild_MouseMove(s_, static_cast<float>(at.x), static_cast<float>(at.y),
                    platform_.DecimalSeparator());
  Refresh();
  overlays_->PointerMoved(
      pos, view.PictureFromArea(at).value_or(PicturePoint{}), s_.lblCoords);
}

void Form1::OnPicturePressed(Qt::MouseButton button, QPointF pos) {
  const AreaPoint at = FittedView(s_).AreaFromPointer(ViewPointOf(pos));
  Press({ButtonOf(button), static_cast<float>(at.x), static_cast<float>(at.y),
         std::nullopt});
}

// The bars lie over the picture: the press has a place on the picture too,
// for a mode that takes presses on the picture wherever they land.
void Form1::OnBarPressed(BarId bar, Qt::MouseButton button, QPointF pos) {
  const BarWidget* widget = bars_[static_cast<int>(bar)];
  const QPointF onPicture =
      imgBild_->mapFrom(widget->parentWidget(), widget->mapToParent(pos));
  const AreaPoint at = FittedView(s_).AreaFromPointer(ViewPointOf(onPicture));
  const QPointF grab = OnBar(bar, pos);
  Press({ButtonOf(button), static_cast<float>(at.x), static_cast<float>(at.y),
         BarGrab{bar, static_cast<float>(grab.x()),
                 static_cast<float>(grab.y())}});
}

// Zoomed in, a bar's widget shows only the part of the bar inside the
// picture area, and a screen pixel over it is a zoom's share of a twip of
// the bar's own.
QPointF Form1::OnBar(BarId bar, QPointF pos) const {
  const QPointF inBar = pos + barCut_[static_cast<int>(bar)];
  return QPointF(twips_.FromPixels(inBar.x()), twips_.FromPixels(inBar.y())) /
         s_.zoom.zoom;
}

void Form1::Press(const PicturePress& press) {
  if (PressModeOf(s_) == PressMode::Straighten) {
    StraightenPressed(press);
    return;
  }
  const FocusTarget focus =
      imgBild_MouseDown(s_, press, platform_.DecimalSeparator());
  Refresh();
  if (focus == FocusTarget::KeySink) txtCoords_->setFocus();
}

void Form1::OnBarMoved(BarId bar, QPointF pos) {
  ShowPointerSetting(*bars_[static_cast<int>(bar)],
                     s_.settings.mausCursorAchsen);
  if (!s_.drag.ziehModus) return;
  const QPointF at = OnBar(bar, pos);
  VerschiebenMitMaus(s_.bars, s_.drag, bar, static_cast<float>(at.x()),
                     static_cast<float>(at.y()));
  Refresh();
}

void Form1::OnBarReleased(BarId bar) {
  BarRelease(s_.bars, s_.drag, bar);
  Refresh();
}

// Zoomed in, a bar shows only where it crosses the part of the picture
// shown, and not at all when it lies outside it.
void Form1::ShowBars() {
  const ViewTransform view = FittedView(s_);
  const QPoint onPicture = imgBild_->pos();
  const bool zoomed = view.zoom.zoom > 1;
  const QRect inside = imgBild_->contentsRect().translated(imgBild_->pos());
  for (int i = 0; i < 4; ++i) {
    const BarId id = static_cast<BarId>(i);
    const PixelRect r = BarPixels(id, s_.bars[id], s_.layout.imgBild, view);
    const QRect whole(onPicture + QPoint(r.left, r.top),
                      QSize(r.width, r.height));
    const QRect target = zoomed ? whole.intersected(inside) : whole;
    barCut_[i] = target.topLeft() - whole.topLeft();
    BarWidget* bar = bars_[i];
    const bool cutAway = zoomed && target.isEmpty();
    if (!cutAway && bar->geometry() != target) bar->setGeometry(target);
    bar->setVisible(s_.bars.visible && !cutAway);
  }
  chkAchsenVerstecken_->setChecked(!s_.bars.visible);
}

}  // namespace mnx
