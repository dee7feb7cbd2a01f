#include "measure/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

namespace mnx {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// A double's exact decimal expansion ends within 1074 decimals and within
// 767 significant digits: digits past these caps are zeros, so the
// conversion stops there and the rest is padded.
constexpr int kMaxDecimals = 1100;
constexpr int kMaxSignificant = 800;

// Room for 309 whole digits, a point and kMaxDecimals decimals (fixed), or
// kMaxSignificant digits with a point and an exponent (scientific).
using DigitBuffer = std::array<char, 1500>;

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// What the pattern asks for, gathered in one pass.
struct Layout {
  std::size_t point = kNone;     // the decimal point
  std::size_t exponent = kNone;  // the 'E'/'e' of the exponent marker
  std::size_t wholeSlots = 0;    // placeholders before the point
  std::size_t wholeZeros = 0;    // '0' among them
  std::size_t fractionSlots = 0;
  std::size_t fractionMin = 0;  // decimals up to the last '0' placeholder
  std::size_t exponentSlots = 0;
  std::size_t percents = 0;
};

Layout ReadLayout(std::string_view pattern) {
  Layout layout;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%') {
      ++layout.percents;
    } else if (layout.exponent != kNone) {
      if (IsPlaceholder(c)) ++layout.exponentSlots;
    } else if (IsPlaceholder(c)) {
      if (layout.point == kNone) {
        ++layout.wholeSlots;
        if (c == '0') ++layout.wholeZeros;
      } else {
        ++layout.fractionSlots;
        if (c == '0') layout.fractionMin = layout.fractionSlots;
      }
    } else if (c == '.' && layout.point == kNone) {
      layout.point = i;
    } else if ((c == 'E' || c == 'e') && i + 2 < pattern.size() &&
               (pattern[i + 1] == '+' || pattern[i + 1] == '-') &&
               IsPlaceholder(pattern[i + 2])) {
      layout.exponent = i;
    }
  }
  return layout;
}

// A run of digits that continues with zeros up to a given length.
struct Digits {
  std::string_view known;
  std::size_t length = 0;

  char At(std::size_t k) const { return k < known.size() ? known[k] : '0'; }
};

// The number cut into the parts the placeholders take.
struct Parts {
  Digits whole;  // without leading zeros: empty for a zero whole part
  Digits fraction;
  long long exponent = 0;
};

Parts Fixed(double magnitude, const Layout& layout, DigitBuffer& buffer) {
  const int decimals = static_cast<int>(
      std::min<std::size_t>(layout.fractionSlots, kMaxDecimals));
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                    std::chars_format::fixed, decimals)
          .ptr;
  const std::string_view text(buffer.data(), written - buffer.data());
  std::string_view whole = text.substr(0, text.find('.'));
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  const std::string_view fraction =
      decimals > 0 ? text.substr(text.find('.') + 1) : std::string_view();
  return {{whole, whole.size()}, {fraction, layout.fractionSlots}, 0};
}

Parts Scientific(double magnitude, const Layout& layout, DigitBuffer& buffer) {
  const std::size_t wholeDigits = std::max<std::size_t>(1, layout.wholeZeros);
  if (magnitude == 0) {
    return {{{}, 0}, {{}, layout.fractionSlots}, 0};
  }
  const int precision = static_cast<int>(std::min<std::size_t>(
      wholeDigits - 1 + layout.fractionSlots, kMaxSignificant));
  char* const begin = buffer.data();
  char* const written = std::to_chars(begin, begin + buffer.size(), magnitude,
                                      std::chars_format::scientific, precision)
                            .ptr;
  // "d.ddde+XX": close the gap of the point so the digits run on.
  char* const e = std::find(begin, written, 'e');
  if (precision > 0) std::copy(begin + 2, e, begin + 1);
  const std::size_t digitCount = static_cast<std::size_t>(precision) + 1;
  int decimalExponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), written, decimalExponent);

  const std::string_view digits(begin, digitCount);
  const std::string_view fraction =
      digits.substr(std::min(wholeDigits, digits.size()));
  return {{digits.substr(0, wholeDigits), wholeDigits},
          {fraction, layout.fractionSlots},
          decimalExponent - static_cast<long long>(wholeDigits - 1)};
}

// Writes the digit of a right-aligned placeholder run: the k-th of `slots`
// placeholders from the left. Digits that find no placeholder go before the
// first one; a '0' placeholder without a digit shows 0.
void PutAligned(std::string& out, const Digits& digits, std::size_t slots,
                std::size_t k, char placeholder) {
  if (k == 0) {
    for (std::size_t d = 0; d + slots < digits.length; ++d) {
      out += digits.At(d);
    }
  }
  const std::size_t fromRight = slots - 1 - k;
  if (fromRight < digits.length) {
    out += digits.At(digits.length - 1 - fromRight);
  } else if (placeholder == '0') {
    out += '0';
  }
}

void PutAll(std::string& out, const Digits& digits) {
  for (std::size_t d = 0; d < digits.length; ++d) out += digits.At(d);
}

// The decimals to show: up to the last '0' placeholder or nonzero digit.
std::size_t ShownDecimals(const Parts& parts, const Layout& layout) {
  const std::size_t lastNonzero = parts.fraction.known.find_last_not_of('0');
  return std::max(layout.fractionMin,
                  lastNonzero == kNone ? 0 : lastNonzero + 1);
}

bool ShowsNonzero(const Parts& parts) {
  return parts.whole.length > 0 ||
         parts.fraction.known.find_first_not_of('0') != kNone;
}

std::string General(double value, char decimalSeparator) {
  if (value == 0) return "0";
  std::array<char, 32> buffer;
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                    std::chars_format::general, 15)
          .ptr;
  std::string out(buffer.data(), written);
  for (char& c : out) {
    if (c == '.') c = decimalSeparator;
    if (c == 'e') c = 'E';
  }
  return out;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern,
                         char decimalSeparator) {
  if (!std::isfinite(value)) return std::string(kUnrepresentable);
  if (pattern.empty()) return General(value, decimalSeparator);

  const Layout layout = ReadLayout(pattern);
  for (std::size_t i = 0; i < layout.percents && std::isfinite(value); ++i) {
    value *= 100;
  }
  if (!std::isfinite(value)) return std::string(kUnrepresentable);

  DigitBuffer buffer;
  const double magnitude = std::fabs(value);
  const Parts parts = layout.exponent == kNone
                          ? Fixed(magnitude, layout, buffer)
                          : Scientific(magnitude, layout, buffer);
  const std::size_t decimals = ShownDecimals(parts, layout);

  std::array<char, 24> exponentBuffer;
  const auto exponentEnd =
      std::to_chars(exponentBuffer.data(),
                    exponentBuffer.data() + exponentBuffer.size(),
                    parts.exponent < 0 ? -parts.exponent : parts.exponent)
          .ptr;
  const std::string_view exponentText(exponentBuffer.data(),
                                      exponentEnd - exponentBuffer.data());
  const Digits exponentDigits{exponentText, exponentText.size()};

  // Without whole placeholders the whole digits stand before the point,
  // else before the exponent, else at the start.
  const std::size_t wholeAnchor = layout.wholeSlots > 0      ? kNone
                                  : layout.point != kNone    ? layout.point
                                  : layout.exponent != kNone ? layout.exponent
                                                             : 0;

  std::string out;
  if (std::signbit(value) && ShowsNonzero(parts)) out += '-';
  std::size_t wholeSeen = 0;
  std::size_t fractionSeen = 0;
  std::size_t exponentSeen = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (i == wholeAnchor) PutAll(out, parts.whole);
    if (i == layout.exponent) {
      out += c;
      const char sign = pattern[++i];
      if (parts.exponent < 0) {
        out += '-';
      } else if (sign == '+') {
        out += '+';
      }
    } else if (layout.exponent != kNone && i > layout.exponent) {
      if (IsPlaceholder(c)) {
        PutAligned(out, exponentDigits, layout.exponentSlots, exponentSeen++,
                   c);
      } else {
        out += c;
      }
    } else if (i == layout.point) {
      out += decimalSeparator;
    } else if (IsPlaceholder(c)) {
      if (layout.point == kNone || i < layout.point) {
        PutAligned(out, parts.whole, layout.wholeSlots, wholeSeen++, c);
      } else {
        if (fractionSeen < decimals) out += parts.fraction.At(fractionSeen);
        ++fractionSeen;
      }
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace mnx
