#include "measure/regional_number.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "measure/leading_number.h"

namespace mnx {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Walks the text once, copying the number in plain notation ("-1234.5e6")
// and failing on anything a regional number does not allow.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  bool AtEnd() const { return pos_ == text_.size(); }

  void Take(char written) {
    plain_ += written;
    ++pos_;
  }
  void Drop() { ++pos_; }

  // Copies a run of digits; returns how many there were.
  std::size_t TakeDigits() {
    std::size_t count = 0;
    for (; IsDigit(Peek()); ++count) Take(Peek());
    return count;
  }

  const std::string& plain() const { return plain_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  std::string plain_;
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

}  // namespace

std::optional<double> ParseRegional(std::string_view text,
                                    char decimalSeparator) {
  const char groupSeparator = decimalSeparator == ',' ? '.' : ',';
  Scanner scanner(TrimBlanks(text));
  if (scanner.Peek() == '-') {
    scanner.Take('-');
  } else if (scanner.Peek() == '+') {
    scanner.Drop();
  }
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

  const double value = LeadingNumber(scanner.plain());
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace mnx
