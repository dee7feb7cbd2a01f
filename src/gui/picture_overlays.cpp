/*
 * Keeps the magnifier and the marks overlay in step with the picture view. It holds the options,
 * the points read from the list and what the marks were last placed for, and it calls
 * mnx::PlaceMarks again only when one of these changes. An event filter on the view resizes the
 * marks with the view and hides the magnifier when the pointer leaves.
 */
#include "picture_overlays.h"

#include <QEvent>

#include "magnifier.h"
#include "marks_overlay.h"
#include "picture_view.h"

namespace mnx {

namespace {

bool SameScale(const AxisScale& a, const AxisScale& b) {
  return a.start == b.start && a.factor == b.factor && a.origin == b.origin &&
         a.log == b.log;
}

}  // namespace

// Parented to the view, so it goes with it; the magnifier is a child of the view's parent, so it
// is not clipped to the view.
PictureOverlays::PictureOverlays(PictureView* view)
    : QObject(view),
      view_(view),
      magnifier_(new Magnifier(view->parentWidget())),
      marks_(new MarksOverlay(view)) {
  magnifier_->hide();
  marks_->setGeometry(view->rect());
  marks_->setVisible(options_.showMarks);
  magnifier_->SetMagnification(options_.magnification);
  view->installEventFilter(this);
}

void PictureOverlays::SetOptions(const ViewOptions& options) {
  options_ = options;
  // Stored validated, so the magnifier and later reads of options() see the same value.
  options_.magnification = ValidMagnification(options.magnification);
  magnifier_->SetMagnification(options_.magnification);
  if (!options_.magnifier) magnifier_->hide();
  marks_->setVisible(options_.showMarks);
  PlaceMarks();
}

void PictureOverlays::PointerMoved(QPointF pos, PicturePoint pixel,
                                   std::string_view coordinates) {
  if (!options_.magnifier || magnifier_->parentWidget() == nullptr) return;
  magnifier_->Follow(
      *view_, pos, pixel,
      QString::fromUtf8(coordinates.data(),
                        static_cast<qsizetype>(coordinates.size())));
  // The Leave filter hides it; the next move shows it again, above its siblings.
  if (magnifier_->isHidden()) {
    magnifier_->show();
    magnifier_->raise();
  }
}

void PictureOverlays::ListChanged(std::string_view txtErg,
                                  char decimalSeparator) {
  points_ = ReadListPoints(txtErg, decimalSeparator);
  PlaceMarks();
}

void PictureOverlays::Place(const ConversionScales& scales,
                            const MarkArea& area, bool pairs,
                            const ViewTransform& view) {
  // Compared field by field, the area only by its imgBild and pixel, so a call that changes none
  // of them costs nothing.
  if (placing_ && placing_->pairs == pairs && placing_->view == view &&
      placing_->area.imgBild == area.imgBild &&
      placing_->area.pixel == area.pixel &&
      SameScale(placing_->scales.x, scales.x) &&
      SameScale(placing_->scales.y, scales.y)) {
    return;
  }
  placing_ = Placing{scales, area, pairs, view};
  PlaceMarks();
}

void PictureOverlays::SetHighlight(std::optional<MarkHighlight> highlight) {
  if (highlight == highlight_) return;
  highlight_ = highlight;
  PlaceMarks();
}

// Marks that are not shown are not placed; showing them places them.
void PictureOverlays::PlaceMarks() {
  // Before the first Place there is nothing to place against.
  if (!options_.showMarks || !placing_) return;
  marks_->SetMarks(mnx::PlaceMarks(points_, placing_->scales, placing_->area,
                                   placing_->pairs),
                   highlight_ ? PlaceHighlight(points_, *highlight_,
                                               placing_->scales, placing_->area)
                              : Marks{},
                   placing_->view);
}

bool PictureOverlays::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_) {
    if (event->type() == QEvent::Resize) marks_->setGeometry(view_->rect());
    if (event->type() == QEvent::Leave) magnifier_->hide();
  }
  // The event is never swallowed, so the view still gets its resize and leave.
  return QObject::eventFilter(watched, event);
}

}  // namespace mnx
