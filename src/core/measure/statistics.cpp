#include "measure/statistics.h"

#include <cmath>
#include <vector>

#include "measure/leading_number.h"
#include "measure/list_reader.h"
#include "measure/number_format.h"
#include "measure/regional_number.h"

namespace mnx {

namespace {

// The tilt factor uses this rounded constant, not pi, so that an angle of
// 180 degrees still gives a (large) finite factor.
constexpr double kPi = 3.1415;

// The measured distances of a list: the differences and lengths of each
// pair of points.
struct Distances {
  std::vector<std::optional<double>> dx, dy, length;
};

// The distances of every pair the list holds; a lone last point has no
// partner and measures nothing.
Distances ReadDistances(std::string_view text, char decimalSeparator) {
  Distances d;
  std::size_t pos = 0;
  while (const std::optional<ListPairFields> pair =
             NextListPair(text, pos, decimalSeparator)) {
    const PairDistance distance = MeasurePair(*pair);
    d.dx.push_back(distance.dx);
    d.dy.push_back(distance.dy);
    d.length.push_back(distance.length);
  }
  return d;
}

// "<label><mean> +/- <spread>"
std::string StatisticsLine(std::string_view label, std::string_view mean,
                           std::string_view spread) {
  std::string line(label);
  line += mean;
  line += " +/- ";
  line += spread;
  return line;
}

// Stretches a formatted y text by the tilt factor. The text is read back
// first, so the value is rounded to the pattern before it is stretched; a
// text that does not read back stays as it is.
void Compensate(std::string& text, double factor, std::string_view formatY,
                char decimalSeparator) {
  if (const std::optional<double> v = ParseRegional(text, decimalSeparator)) {
    text = FormatNumber(*v * factor, formatY, decimalSeparator);
  }
}

}  // namespace

double Mittelwert(std::span<const std::optional<double>> values) {
  double sum = 0;
  std::size_t count = 0;
  for (const std::optional<double>& v : values) {
    if (!v) continue;
    sum += *v;
    ++count;
  }
  return count == 0 ? 0 : sum / static_cast<double>(count);
}

double Standardabweichung(std::span<const std::optional<double>> values) {
  const double mean = Mittelwert(values);
  double squares = 0;
  std::size_t count = 0;
  for (const std::optional<double>& v : values) {
    if (!v) continue;
    squares += (*v - mean) * (*v - mean);
    ++count;
  }
  if (count < 2) return 0;
  return std::sqrt(squares / static_cast<double>(count - 1));
}

std::optional<double> TiltFactor(std::string_view txtWinkel) {
  const double sine = std::sin(LeadingNumber(txtWinkel) * 2 * kPi / 360);
  if (sine == 0) return std::nullopt;
  const double factor = 1 / sine;
  if (!std::isfinite(factor)) return std::nullopt;
  return factor;
}

std::string Mean_X_und_Y_ausrechnen(std::string_view text,
                                    std::string_view formatX,
                                    std::string_view formatY,
                                    char decimalSeparator,
                                    const TiltCompensation& tilt) {
  const Distances d = ReadDistances(text, decimalSeparator);
  auto format = [decimalSeparator](double value, std::string_view pattern) {
    return FormatNumber(value, pattern, decimalSeparator);
  };
  std::string yMean = format(Mittelwert(d.dy), formatY);
  std::string ySpread = format(Standardabweichung(d.dy), formatY);
  if (tilt.semModus) {
    if (const std::optional<double> f = TiltFactor(tilt.txtWinkel)) {
      Compensate(yMean, *f, formatY, decimalSeparator);
      Compensate(ySpread, *f, formatY, decimalSeparator);
    }
  }
  return StatisticsLine("x mean: ", format(Mittelwert(d.dx), formatX),
                        format(Standardabweichung(d.dx), formatX)) +
         "\r\n" + StatisticsLine("y mean: ", yMean, ySpread) + "\r\n" +
         StatisticsLine("length: ", format(Mittelwert(d.length), formatX),
                        format(Standardabweichung(d.length), formatX));
}

}  // namespace mnx
