#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "measure/point_list.h"

namespace mnx {

// The mean of the elements that hold a value; 0 when none does.
double Mittelwert(std::span<const std::optional<double>> values);

// The sample standard deviation of the elements that hold a value; 0 when
// fewer than two do.
double Standardabweichung(std::span<const std::optional<double>> values);

// The y stretch for a picture taken at a tilt: 1 / sin(a * 2 * 3.1415 / 360)
// with a the leading number of txtWinkel in degrees. No value when the sine
// is 0 or the result is not finite.
std::optional<double> TiltFactor(std::string_view txtWinkel);

// The three statistics lines for a list text: mean and spread of the x
// differences, the y differences and the lengths of the measured distances,
// each distance being a pair of consecutive points. Lines are joined by
// CR LF with none after the last. x and length use formatX, y uses formatY;
// with the tilt compensation on, the y texts are stretched by the factor.
std::string Mean_X_und_Y_ausrechnen(std::string_view text,
                                    std::string_view formatX,
                                    std::string_view formatY,
                                    char decimalSeparator,
                                    const TiltCompensation& tilt);

}  // namespace mnx
