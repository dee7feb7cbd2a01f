#pragma once

#include <QObject>
#include <QPointF>
#include <optional>
#include <string>
#include <string_view>

#include "measure/axis_scale.h"
#include "view/marks.h"
#include "view/view_options.h"
#include "view/view_transform.h"

namespace mnx {

class Magnifier;
class MarksOverlay;
class PictureView;

// What the window draws over the picture beside the picture itself: the
// magnifier that follows the pointer and the marks of the taken points.
// The window tells it what changed; it redraws only what that affects.
class PictureOverlays : public QObject {
  Q_OBJECT
 public:
  // The marks lie over `view`; the magnifier moves within the view's parent.
  explicit PictureOverlays(PictureView* view);

  const ViewOptions& options() const { return options_; }
  void SetOptions(const ViewOptions& options);

  // The pointer is at `pos` over the picture (view pixels), over `pixel` of
  // the picture's own, and a click there would append `coordinates`.
  void PointerMoved(QPointF pos, PicturePoint pixel,
                    std::string_view coordinates);

  // The list text changed: its points are read again.
  void ListChanged(std::string_view txtErg, char decimalSeparator);

  // The calibration, the bars or the picture's place may have changed;
  // cheap when nothing did. `pairs` joins the measured pairs; `view` says
  // where on the screen a place of the picture area is drawn.
  void Place(const ConversionScales& scales, const MarkArea& area, bool pairs,
             const ViewTransform& view);

  // Picks out one point or pair of the list among the marks; none picks
  // out nothing.
  void SetHighlight(std::optional<MarkHighlight> highlight);

  Magnifier* magnifier() const { return magnifier_; }
  MarksOverlay* marks() const { return marks_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the marks were last placed for.
  struct Placing {
    ConversionScales scales;
    MarkArea area;
    bool pairs = false;
    ViewTransform view;
  };
  void PlaceMarks();

  PictureView* view_;
  Magnifier* magnifier_;
  MarksOverlay* marks_;
  ViewOptions options_;
  ListPoints points_;
  std::optional<Placing> placing_;
  std::optional<MarkHighlight> highlight_;
};

}  // namespace mnx
