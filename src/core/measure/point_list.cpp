#include "measure/point_list.h"

#include <optional>

#include "measure/number_format.h"
#include "measure/statistics.h"

namespace mnx {

void AddPoint(PointList& list, std::string_view lblCoords,
              std::string_view formatX, std::string_view formatY,
              char decimalSeparator, const TiltCompensation& tilt) {
  list.txtErg += lblCoords;
  list.txtErg += "\r\n";
  RefreshStatistics(list, formatX, formatY, decimalSeparator, tilt);
}

void ClearPoints(PointList& list) {
  list.txtErg.clear();
  list.txtAvg.clear();
}

void RefreshStatistics(PointList& list, std::string_view formatX,
                       std::string_view formatY, char decimalSeparator,
                       const TiltCompensation& tilt) {
  list.txtAvg = Mean_X_und_Y_ausrechnen(list.txtErg, formatX, formatY,
                                        decimalSeparator, tilt);
}

void SEM_AnAusschalten(TiltCompensation& tilt, PointList& list,
                       std::string_view formatX, std::string_view formatY,
                       char decimalSeparator) {
  if (const std::optional<double> f = TiltFactor(tilt.txtWinkel)) {
    tilt.lblKomp = FormatNumber(*f, "0.00", decimalSeparator);
  }
  RefreshStatistics(list, formatX, formatY, decimalSeparator, tilt);
}

void ToggleTiltCompensation(TiltCompensation& tilt, PointList& list,
                            std::string_view formatX, std::string_view formatY,
                            char decimalSeparator) {
  tilt.semModus = !tilt.semModus;
  SEM_AnAusschalten(tilt, list, formatX, formatY, decimalSeparator);
}

}  // namespace mnx
