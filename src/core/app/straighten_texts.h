#pragma once

#include <array>

#include "app/straighten_mode.h"
#include "i18n/message_keys.h"
#include "view/straightening.h"

namespace mnx {

// The texts of the straightening mode that follow its state: the panel's
// prompt for the next click and the messages of a refusal.

// The panel's prompt, by the click that is due.
inline constexpr std::array<Message, 4> kStraightenPrompts{
    Message{"[Straighten x first]",
            "Click the first point on the x axis line."},
    Message{"[Straighten x second]",
            "Click a second point on the x axis line, far from the first."},
    Message{"[Straighten y first]",
            "Click the first point on the y axis line."},
    Message{"[Straighten y second]",
            "Click a second point on the y axis line, far from the first."},
};

// Why clicks straighten nothing, by StraighteningRefusal.
inline constexpr std::array<Message, 6> kStraightenRefusals{
    Message{"[Straighten off the picture]",
            "A point of the axis lines lies outside the picture."},
    Message{"[Straighten x points too close]",
            "The two points on the x axis are too close together to make a "
            "line."},
    Message{"[Straighten y points too close]",
            "The two points on the y axis are too close together to make a "
            "line."},
    Message{"[Straighten x line too steep]",
            "The x axis line runs more than 45 degrees from level."},
    Message{"[Straighten y line too flat]",
            "The y axis line leans more than 45 degrees from upright."},
    Message{"[Straighten lines nearly parallel]",
            "The two axis lines are less than 10 degrees apart, so they make "
            "no axes."},
};

// Followed by the reason on a line of its own.
inline constexpr Message kStraightenRefused{
    "[Straighten refused]",
    "The picture was not straightened; click the x axis line again."};
// Followed by the project's path and the reason on lines of their own.
inline constexpr Message kStraightenStoredLeftOut{
    "[Straighten stored left out]",
    "The project opens without the straightening it keeps:"};

inline const Message& StraightenPrompt(StraightenClick click) {
  return kStraightenPrompts[static_cast<std::size_t>(click)];
}

inline const Message& StraightenRefusalMessage(StraighteningRefusal refusal) {
  return kStraightenRefusals[static_cast<std::size_t>(refusal)];
}

}  // namespace mnx
