#include "measure/leading_number.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace mnx {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a text character by character, stepping over blanks.
class BlankSkipper {
 public:
  explicit BlankSkipper(std::string_view text) : text_(text) {}

  // The next character that is not a blank; '\0' at the end.
  char Peek() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }

  void Skip() { ++pos_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Whether a number too large or too small for a double is at least 1: then
// it overflowed, else it underflowed. `number` is digits, an optional point
// and digits, and an optional exponent "e", sign, digits.
bool AtLeastOne(std::string_view number) {
  const std::size_t e = number.find('e');
  const std::string_view mantissa = number.substr(0, e);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_not_of("0.");
  if (first == std::string_view::npos) return false;
  // The power of ten of the first nonzero digit, then the exponent added
  // with both kept far from overflow.
  constexpr long long kCap = 1'000'000'000'000LL;
  long long power = first < point ? static_cast<long long>(point - first - 1)
                                  : -static_cast<long long>(first - point);
  if (e != std::string_view::npos) {
    const bool negative = number[e + 1] == '-';
    long long exponent = 0;
    for (char c : number.substr(e + 1)) {
      if (IsDigit(c) && exponent < kCap) exponent = exponent * 10 + (c - '0');
    }
    power += negative ? -exponent : exponent;
  }
  return power >= 0;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  BlankSkipper reader(text);
  bool negative = false;
  if (reader.Peek() == '+' || reader.Peek() == '-') {
    negative = reader.Peek() == '-';
    reader.Skip();
  }
  std::string number;
  bool hasDigits = false;
  for (; IsDigit(reader.Peek()); reader.Skip()) {
    number += reader.Peek();
    hasDigits = true;
  }
  if (reader.Peek() == '.') {
    number += '.';
    reader.Skip();
    for (; IsDigit(reader.Peek()); reader.Skip()) {
      number += reader.Peek();
      hasDigits = true;
    }
  }
  if (!hasDigits) return 0;
  if (reader.Peek() == 'E' || reader.Peek() == 'e') {
    reader.Skip();
    std::string exponent = "e";
    if (reader.Peek() == '+' || reader.Peek() == '-') {
      exponent += reader.Peek();
      reader.Skip();
    }
    if (IsDigit(reader.Peek())) {
      for (; IsDigit(reader.Peek()); reader.Skip()) exponent += reader.Peek();
      number += exponent;
    }
  }

  double value = 0;
  const std::errc error =
      std::from_chars(number.data(), number.data() + number.size(), value).ec;
  if (error == std::errc::result_out_of_range) {
    value = AtLeastOne(number) ? std::numeric_limits<double>::infinity() : 0;
  }
  if (value == 0) return 0;
  return negative ? -value : value;
}

}  // namespace mnx
