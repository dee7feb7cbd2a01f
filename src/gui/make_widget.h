#pragma once

#include <QString>
#include <QWidget>
#include <utility>

#include "twips.h"

namespace mnx {

// Creates a control of type W (constructor arguments, then the parent),
// names it and places it at its design rectangle in twips.
template <class W, class... Args>
W* Make(QWidget* parent, const QString& name, const Rect& r, const Twips& twips,
        Args&&... args) {
  auto* widget = new W(std::forward<Args>(args)..., parent);
  widget->setObjectName(name);
  PlaceWidget(widget, r, twips);
  return widget;
}

}  // namespace mnx
