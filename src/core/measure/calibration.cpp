#include "measure/calibration.h"

#include "measure/axis_scale.h"
#include "measure/number_format.h"

namespace mnx {

namespace {

constexpr const char* kLinearPattern = "0.00";
constexpr const char* kLogPattern = "0.00E+00";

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
  const ConversionScales scales = ScalesOf(c, bars);
  const float mx = imgBild.left + x;
  const float my = imgBild.top + y;
  const double vx = scales.x.ValueAt(mx);
  const double vy = scales.y.ValueAt(my);
  std::string text = FormatNumber(vx, c.formatX, decimalSeparator);
  text += '\t';
  text += FormatNumber(vy, c.formatY, decimalSeparator);
  return text;
}

void chkLogX_Click(Calibration& c, bool checked) {
  c.logX = checked;
  c.formatX = checked ? kLogPattern : kLinearPattern;
}

void chkLogY_Click(Calibration& c, bool checked) {
  c.logY = checked;
  c.formatY = checked ? kLogPattern : kLinearPattern;
}

}  // namespace mnx
