#pragma once

#include <string>

#include "axes/bars.h"
#include "geometry.h"

namespace mnx {

// The calibration texts and log check boxes as the user typed them.
struct Calibration {
  std::string startX = "0";
  std::string endeX = "100";
  std::string startY = "0";
  std::string endeY = "80";
  std::string formatX = "0.00";
  std::string formatY = "0.00";
  bool logX = false;
  bool logY = false;
};

// Turns decimal commas into points in the six calibration texts; true when
// a text changed.
bool KommaDurchPunktErsetzenTXTboxes(Calibration& calibration);

// The coordinate text "x TAB y" for a position (x, y) in twips from the
// picture's top-left corner, the picture lying at imgBild in the window.
std::string KoordinatenBerechnen(const Calibration& calibration,
                                 const Bars& bars, const Rect& imgBild, float x,
                                 float y, char decimalSeparator);

// A click on a log check box: the axis' pattern follows the new state.
void chkLogX_Click(Calibration& calibration, bool checked);
void chkLogY_Click(Calibration& calibration, bool checked);

}  // namespace mnx
