#pragma once

#include "view/magnifier_geometry.h"

namespace mnx {

// How the picture is shown. These are the user's own preferences, kept
// across runs in the user's configuration: a project travels to other
// people, and the settings file holds only the language.
struct ViewOptions {
  bool magnifier = false;
  int magnification = kDefaultMagnification;
  bool showMarks = true;
  bool operator==(const ViewOptions&) const = default;
};

}  // namespace mnx
