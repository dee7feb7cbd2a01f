#include "measure/regional_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "measure/leading_number.h"

namespace mnx {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The statistics read every field of a point list, so the plain notation of
// a number goes to the stack; only a text longer than this needs the heap.
constexpr std::size_t kLocalSize = 64;

// Walks the text once, writing the number in plain notation without its sign
// ("1234.5e6") and failing on anything a regional number does not allow.
// `plain` must hold as many characters as the text: each one written stands
// for one read.
class Scanner {
 public:
  Scanner(std::string_view text, char* plain) : text_(text), plain_(plain) {}

  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  bool AtEnd() const { return pos_ == text_.size(); }

  void Take(char written) {
    plain_[size_++] = written;
    ++pos_;
  }
  void Drop() { ++pos_; }

  // Copies a run of digits; returns how many there were.
  std::size_t TakeDigits() {
    std::size_t count = 0;
    for (; IsDigit(Peek()); ++count) Take(Peek());
    return count;
  }

  std::string_view plain() const { return {plain_, size_}; }

 private:
  std::string_view text_;
  char* plain_;
  std::size_t pos_ = 0;
  std::size_t size_ = 0;
};

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The whole part: digits, optionally in groups of three after a first group
// of one to three, joined by the group separator ("1,234,567"). A separator
// elsewhere ("2,5" with a decimal point) is not a grouping but an error.
// Returns the number of digits taken.
std::optional<std::size_t> TakeWholePart(Scanner& scanner,
                                         char groupSeparator) {
  std::size_t count = scanner.TakeDigits();
  if (scanner.Peek() != groupSeparator) return count;
  if (count == 0 || count > 3) return std::nullopt;
  while (scanner.Peek() == groupSeparator) {
    scanner.Drop();
    if (scanner.TakeDigits() != 3) return std::nullopt;
    count += 3;
  }
  return count;
}

// The value of a number in plain notation. Out of the range of a double the
// leading-number rule decides: too large is no value, too small reads as 0.
// Zero has no sign, so "-0" reads as 0.
std::optional<double> ToDouble(std::string_view plain, bool negative) {
  double value = 0;
  const std::errc error =
      std::from_chars(plain.data(), plain.data() + plain.size(), value).ec;
  if (error != std::errc{}) value = LeadingNumber(plain);
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0) return 0.0;
  return negative ? -value : value;
}

}  // namespace

std::optional<double> ParseRegional(std::string_view text,
                                    char decimalSeparator) {
  const char groupSeparator = decimalSeparator == ',' ? '.' : ',';
  const std::string_view trimmed = TrimBlanks(text);
  std::array<char, kLocalSize> local;
  std::string heap;
  char* plain = local.data();
  if (trimmed.size() > local.size()) {
    heap.resize(trimmed.size());
    plain = heap.data();
  }
  Scanner scanner(trimmed, plain);
  const bool negative = scanner.Peek() == '-';
  if (negative || scanner.Peek() == '+') scanner.Drop();
  const std::optional<std::size_t> wholeDigits =
      TakeWholePart(scanner, groupSeparator);
  if (!wholeDigits) return std::nullopt;
  std::size_t fractionDigits = 0;
  if (scanner.Peek() == decimalSeparator) {
    scanner.Take('.');
    fractionDigits = scanner.TakeDigits();
  }
  if (*wholeDigits + fractionDigits == 0) return std::nullopt;
  if (scanner.Peek() == 'e' || scanner.Peek() == 'E') {
    scanner.Take('e');
    if (scanner.Peek() == '+' || scanner.Peek() == '-') {
      scanner.Take(scanner.Peek());
    }
    if (scanner.TakeDigits() == 0) return std::nullopt;
  }
  if (!scanner.AtEnd()) return std::nullopt;
  return ToDouble(scanner.plain(), negative);
}

}  // namespace mnx
