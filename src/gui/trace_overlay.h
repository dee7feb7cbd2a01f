#pragma once

#include <QImage>
#include <QTransform>
#include <QWidget>
#include <optional>

#include "extract/colour_match.h"
#include "view/view_transform.h"

namespace mnx {

// The pixels of the picked colour as a light layer over the picture, from
// the pixels the view holds, so the user sees what a trace will follow
// before tracing. A child of the picture view that lets every mouse event
// through.
class TraceOverlay : public QWidget {
  Q_OBJECT
 public:
  explicit TraceOverlay(QWidget* view);

  // The picture the view holds (any size; the view transform places it over
  // the picture's full size) and the colour; none hides the layer. A change
  // of either marks the pixels anew, the same ones cost nothing.
  // box is the box dragged, in view pixels.
  void Show(const QImage& picture, const std::optional<ColourRule>& rule,
            const ViewTransform& view, const std::optional<QRectF>& box);

  // The layer as drawn over the held picture's pixels: 255 where of the
  // colour.
  const QImage& mask() const { return mask_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QImage rgb_;  // the picture in the form the colour match reads
  std::optional<ColourRule> rule_;
  QImage mask_;
  QTransform placing_;  // from the held picture's pixels to the view's
  std::optional<QRectF> box_;
};

}  // namespace mnx
