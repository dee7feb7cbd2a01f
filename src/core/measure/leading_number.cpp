#include "measure/leading_number.h"

#include <algorithm>
#include <array>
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
  explicit BlankSkipper(std::string_view text) : text_(text) { SkipBlanks(); }

  // The next character that is not a blank; '\0' at the end.
  char Peek() const { return next_; }

  void Skip() {
    ++pos_;
    SkipBlanks();
  }

 private:
  // Runs once per character read, so that Peek, which the reading loops
  // call several times for each character, costs nothing.
  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    next_ = pos_ < text_.size() ? text_[pos_] : '\0';
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  char next_ = '\0';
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

// What ReadNumber found: the sign, and how many characters the number has
// without it (0 when the text holds no number).
struct Number {
  bool negative = false;
  std::size_t size = 0;
};

// Writes the first `capacity` characters of the number to `out` and counts
// them all, so that a caller whose buffer was too small learns the size to
// read again with.
class NumberWriter {
 public:
  NumberWriter(char* out, std::size_t capacity)
      : out_(out), capacity_(capacity) {}

  void Put(char c) {
    if (size_ < capacity_) out_[size_] = c;
    ++size_;
  }

  std::size_t size() const { return size_; }

 private:
  char* out_;
  std::size_t capacity_;
  std::size_t size_ = 0;
};

// Reads the leading number of a text, writing it without its sign and blanks
// in the notation AtLeastOne takes: as much of it as `capacity` allows.
Number ReadNumber(std::string_view text, char* buffer, std::size_t capacity) {
  BlankSkipper reader(text);
  NumberWriter out(buffer, capacity);
  Number number;
  if (reader.Peek() == '+' || reader.Peek() == '-') {
    number.negative = reader.Peek() == '-';
    reader.Skip();
  }
  bool hasDigits = false;
  for (; IsDigit(reader.Peek()); reader.Skip()) {
    out.Put(reader.Peek());
    hasDigits = true;
  }
  if (reader.Peek() == '.') {
    out.Put('.');
    reader.Skip();
    for (; IsDigit(reader.Peek()); reader.Skip()) {
      out.Put(reader.Peek());
      hasDigits = true;
    }
  }
  if (!hasDigits) return number;
  if (reader.Peek() == 'E' || reader.Peek() == 'e') {
    reader.Skip();
    char sign = '\0';
    if (reader.Peek() == '+' || reader.Peek() == '-') {
      sign = reader.Peek();
      reader.Skip();
    }
    if (IsDigit(reader.Peek())) {
      out.Put('e');
      if (sign != '\0') out.Put(sign);
      for (; IsDigit(reader.Peek()); reader.Skip()) out.Put(reader.Peek());
    }
  }
  number.size = out.size();
  return number;
}

// The value of a number as ReadNumber wrote it. Zero has no sign, so "-0"
// reads as 0.
double ToDouble(std::string_view number, bool negative) {
  double value = 0;
  const std::errc error =
      std::from_chars(number.data(), number.data() + number.size(), value).ec;
  if (error == std::errc::result_out_of_range) {
    value = AtLeastOne(number) ? std::numeric_limits<double>::infinity() : 0;
  }
  if (value == 0) return 0;
  return negative ? -value : value;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  // Numbers as people type them fit on the stack, so the common case needs no
  // heap; a longer one is read a second time into a buffer of its size.
  std::array<char, 64> local;
  const Number number = ReadNumber(text, local.data(), local.size());
  if (number.size == 0) return 0;
  if (number.size <= local.size()) {
    return ToDouble({local.data(), number.size}, number.negative);
  }
  std::string heap(number.size, '\0');
  ReadNumber(text, heap.data(), heap.size());
  return ToDouble(heap, number.negative);
}

}  // namespace mnx
