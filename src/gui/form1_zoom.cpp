// Zoom and pan of the picture: the window's handlers hand the core's zoom
// what the user did (the wheel, the middle button, the zoom keys, a key
// that moved something out of sight) and show the view that comes out.
#include <QCursor>
#include <QLabel>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "form1.h"
#include "picture_view.h"

namespace mnx {

namespace {

// Screen pixels a notch of the wheel scrolls the picture.
constexpr double kWheelScrollPixels = 60;
// How far inside the shown part a followed pointer or bar comes to lie.
constexpr double kFollowMargin = 24;

QPointF Clamped(QPointF p, const QRectF& r) {
  return {std::clamp(p.x(), r.left(), r.right()),
          std::clamp(p.y(), r.top(), r.bottom())};
}

}  // namespace

void Form1::ConnectZoomEvents() {
  zoomLabel_ = new QLabel(imgBild_);
  zoomLabel_->setObjectName("lblZoom");
  zoomLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
  zoomLabel_->setAutoFillBackground(true);
  zoomLabel_->setContentsMargins(4, 1, 4, 1);
  zoomLabel_->hide();
  // Another picture opens whole.
  connect(imgBild_, &PictureView::pictureChanged, this,
          [this] { s_.zoom = ZoomPan{}; });
  connect(imgBild_, &PictureView::wheelTurned, this, &Form1::OnPictureWheel);
  connect(imgBild_, &PictureView::dragged, this, [this](QPointF delta) {
    const ViewTransform view = FittedView(s_);
    SetZoom(PanByScreenPixels(view.zoom, delta.x(), delta.y(), view.Frame()));
  });
  const auto addKey = [this](const QKeySequence& keys, auto handler) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, handler);
  };
  const auto zoomIn = [this] { ZoomByKey(kZoomStep); };
  const auto zoomOut = [this] { ZoomByKey(1 / kZoomStep); };
  addKey(QKeySequence(QKeySequence::ZoomIn), zoomIn);
  addKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), zoomIn);
  addKey(QKeySequence(QKeySequence::ZoomOut), zoomOut);
  addKey(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { SetZoom(ZoomPan{}); });
}

void Form1::ViewChanged() {
  s_.zoom = FittedView(s_).zoom;
  Refresh();
}

void Form1::OnPictureWheel(QPointF pos, QPoint angleDelta,
                           Qt::KeyboardModifiers modifiers) {
  const ViewTransform view = FittedView(s_);
  const int turn = angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
  if (turn == 0) return;
  if (modifiers & Qt::ControlModifier) {
    const PlanePoint anchor =
        view.StraightFromArea(view.AreaFromView({pos.x(), pos.y()}));
    SetZoom(ZoomAt(view.zoom, WheelZoomFactor(turn), anchor, view.Frame()));
  } else {
    const double by = turn / 120.0 * kWheelScrollPixels;
    const bool across = (modifiers & Qt::ShiftModifier) || angleDelta.y() == 0;
    SetZoom(PanByScreenPixels(view.zoom, across ? by : 0, across ? 0 : by,
                              view.Frame()));
  }
  OnPictureMouseMove(pos);
}

// At the pointer when it is over the picture, else at the picture's centre.
void Form1::ZoomByKey(double factor) {
  const ViewTransform view = FittedView(s_);
  const QPointF pointer = imgBild_->mapFromGlobal(QCursor::pos().toPointF());
  const bool over = imgBild_->contentsRect().contains(pointer.toPoint()) &&
                    imgBild_->underMouse();
  const QPointF at = over ? pointer : QRectF(imgBild_->contentsRect()).center();
  const PlanePoint anchor =
      view.StraightFromArea(view.AreaFromView({at.x(), at.y()}));
  SetZoom(ZoomAt(view.zoom, factor, anchor, view.Frame()));
  if (over) OnPictureMouseMove(pointer);
}

void Form1::SetZoom(const ZoomPan& zoom) {
  if (zoom == s_.zoom) return;
  s_.zoom = zoom;
  ViewChanged();
}

// A key moved the pointer or the active bar: what moved out of the shown
// part comes back into it, and the pointer keeps its place on the picture.
void Form1::FollowKeyMove() {
  const ViewTransform view = FittedView(s_);
  if (view.zoom.zoom <= 1) return;
  const QRectF shown = imgBild_->contentsRect();
  if (s_.verschiebeObjekt == ActiveObject::Bild) {
    const PixelPoint global = platform_.CursorPos();
    const QPointF pos = imgBild_->mapFromGlobal(QPointF(global.x, global.y));
    const AreaPoint at = view.AreaFromView({pos.x(), pos.y()});
    SetZoom(ShowPoint(view.zoom, view.StraightFromArea(at), kFollowMargin,
                      view.Frame()));
    const ViewPoint now = FittedView(s_).ViewFromArea(at);
    const QPoint back = imgBild_->mapToGlobal(QPointF(now.x, now.y).toPoint());
    if (back != QPoint(global.x, global.y)) {
      platform_.SetCursorPos({back.x(), back.y()});
    }
    return;
  }
  const BarId id = s_.verschiebeObjekt == ActiveObject::XAchse ? BarId::XAchse
                                                               : BarId::YAchse;
  const Rect& bar = s_.bars[id];
  const Rect& area = s_.layout.imgBild;
  // The place of the bar nearest the middle of what is shown.
  const AreaPoint middle =
      view.AreaFromView({shown.center().x(), shown.center().y()});
  const QPointF onBar = Clamped(
      QPointF(middle.x, middle.y),
      QRectF(bar.left - area.left, bar.top - area.top, bar.width, bar.height));
  SetZoom(ShowPoint(view.zoom, view.StraightFromArea({onBar.x(), onBar.y()}),
                    kFollowMargin, view.Frame()));
}

// The zoom in the picture's corner; the fitted view shows none, as ever.
void Form1::ShowView() {
  const ViewTransform view = FittedView(s_);
  imgBild_->SetView(view);
  const bool zoomed = view.zoom.zoom > 1;
  if (zoomed) {
    const QString text = QStringLiteral("%1 %").arg(
        std::lround(ZoomPercent(view.zoom, view.Frame())));
    if (zoomLabel_->text() != text) {
      zoomLabel_->setText(text);
      zoomLabel_->adjustSize();
    }
    const QRect inside = imgBild_->contentsRect();
    zoomLabel_->move(inside.right() + 1 - zoomLabel_->width(),
                     inside.bottom() + 1 - zoomLabel_->height());
  }
  zoomLabel_->setVisible(zoomed);
}

}  // namespace mnx
