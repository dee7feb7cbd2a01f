#pragma once

#include <QString>
#include <QWidget>
#include <utility>

#include "design_place.h"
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

// The same, at the place the window's design table gives the name.
template <class W, std::size_t N, class... Args>
W* MakeAt(const std::array<DesignPlace, N>& places, QWidget* parent,
          const char* name, const Twips& twips, Args&&... args) {
  return Make<W>(parent, name, PlaceOf(places, name), twips,
                 std::forward<Args>(args)...);
}

}  // namespace mnx
