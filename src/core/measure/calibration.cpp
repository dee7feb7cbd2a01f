/*
 * Keeps the typed calibration texts in step with the log check boxes and turns a cursor position
 * into the "x TAB y" coordinate text, using the same linear map per axis as ScalesOf.
 */
#include "measure/calibration.h"

#include <algorithm>
#include <cmath>

#include "measure/leading_number.h"
#include "measure/number_format.h"

namespace mnx {

namespace {

constexpr const char* kLinearPattern = "0.00";
constexpr const char* kLogPattern = "0.00E+00";

double Factor(double valueSpan, double positionSpan) {
  return positionSpan == 0 ? 0 : valueSpan / positionSpan;
}

}  // namespace

bool KommaDurchPunktErsetzenTXTboxes(Calibration& c) {
  bool changed = false;
  for (std::string* text :
       {&c.startX, &c.startY, &c.endeX, &c.endeY, &c.formatX, &c.formatY}) {
    for (char& ch : *text) {
      if (ch == ',') {
        ch = '.';
        changed = true;
      }
    }
  }
  return changed;
}

std::string KoordinatenBerechnen(const Calibration& c, const Bars& bars,
                                 const Rect& imgBild, float x, float y,
                                 char decimalSeparator) {
  const double sx = LeadingNumber(c.startX);
  const double ex = LeadingNumber(c.endeX);
  const double sy = LeadingNumber(c.startY);
  const double ey = LeadingNumber(c.endeY);
  const ReferencePositions r = ReferencePositionsOf(bars);
  const double kx = Factor(ex - sx, r.xe - r.xs);
  const double ky = Factor(ey - sy, r.ys - r.ye);
  // x and y count from the picture's corner; adding imgBild's left and top puts them in window
  // twips, the frame the bar positions are measured in.
  const float mx = imgBild.left + x;
  const float my = imgBild.top + y;
  double vx = sx + kx * (mx - r.xs);
  // Screen y grows downward, so the y term is subtracted.
  double vy = sy - ky * (my - r.ys);
  if (c.logX) vx = std::pow(10.0, vx);
  // On a log axis the linear result is the exponent: 2 becomes 100, which the log pattern writes
  // as 1.00E+02.
  if (c.logY) vy = std::pow(10.0, vy);
  std::string text = FormatNumber(vx, c.formatX, decimalSeparator);
  text += '\t';
  text += FormatNumber(vy, c.formatY, decimalSeparator);
  return text;
}

void chkLogX_Click(Calibration& c, bool checked) {
  c.logX = checked;
  // A click replaces whatever pattern was typed with the default for the new state.
  c.formatX = checked ? kLogPattern : kLinearPattern;
}

void chkLogY_Click(Calibration& c, bool checked) {
  c.logY = checked;
  c.formatY = checked ? kLogPattern : kLinearPattern;
}

}  // namespace mnx
