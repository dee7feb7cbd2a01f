/*
 * Turns a file's bytes into UTF-8 text. FileText chooses by the leading mark: either UTF-16 mark
 * sends the rest to Utf16Text, which pairs surrogates and re-encodes each code point through
 * AppendUtf8. Otherwise a UTF-8 mark is dropped and AppendFileText keeps the bytes as they are
 * when IsValidUtf8 accepts them, or maps each byte as Windows-1252 through AppendCp1252. Every
 * path therefore yields UTF-8, and no call keeps any state between calls.
 */
#include "documents/text_encoding.h"

#include <array>

namespace mnx {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 at 0x80 to 0x9F. The five unassigned bytes keep their own code
// points, the way Windows itself converts them.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool InRange(unsigned char c, unsigned char low, unsigned char high) {
  return c >= low && c <= high;
}

// Picks one to four bytes by the code point's size; 0x20AC lies below 0x10000 and becomes the
// three bytes 0xE2 0x82 0xAC. Callers pass no surrogate and nothing beyond 0x10FFFF.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// UTF-16 code units after the byte order mark. A surrogate without its
// partner becomes the replacement character, and a last odd byte, half a
// unit, is dropped.
std::string Utf16Text(std::string_view bytes, bool bigEndian) {
  const auto unitAt = [&](std::size_t i) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    // With bigEndian the first byte is the high one; otherwise the second is.
    return bigEndian ? (first << 8) | second : (second << 8) | first;
  };
  std::string out;
  out.reserve(bytes.size());
  const std::size_t units = bytes.size() / 2;
  for (std::size_t k = 0; k < units; ++k) {
    const char32_t unit = unitAt(2 * k);
    // The test k + 1 < units keeps unitAt(2 * k + 2) inside bytes before the partner is read.
    if (IsHighSurrogate(unit) && k + 1 < units &&
        IsLowSurrogate(unitAt(2 * k + 2))) {
      const char32_t low = unitAt(2 * k + 2);
      // For example, 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
      // Skips the low unit that was just consumed.
      ++k;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

void AppendCp1252(std::string& out, std::string_view bytes) {
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
    // Bytes below 0x80 or from 0xA0 up keep their own code point, so 0xE9 becomes 0xC3 0xA9.
    AppendUtf8(out, InRange(c, 0x80, 0x9F) ? kCp1252High[c - 0x80] : c);
  }
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  // Past the end, at gives 0, which fails every continuation test, so a cut-off sequence is
  // rejected without reading outside bytes.
  auto at = [&](std::size_t k) -> unsigned char {
    return k < n ? static_cast<unsigned char>(bytes[k]) : 0;
  };
  while (i < n) {
    const unsigned char c = at(i);
    if (c < 0x80) {
      ++i;
      continue;
    }
    // The allowed range of the second byte depends on the first; the others
    // are plain continuation bytes.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::size_t length = 0;
    if (InRange(c, 0xC2, 0xDF)) {
      length = 2;
    } else if (InRange(c, 0xE0, 0xEF)) {
      length = 3;
      // These bounds reject overlong three-byte forms (E0), encoded surrogates (ED), overlong
      // four-byte forms (F0) and code points above 0x10FFFF (F4).
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (InRange(c, 0xF0, 0xF4)) {
      length = 4;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (!InRange(at(i + 1), low, high)) return false;
    for (std::size_t k = 2; k < length; ++k) {
      if (!InRange(at(i + k), 0x80, 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

void AppendFileText(std::string& out, std::string_view bytes) {
  // The check covers the whole string, so a single stray byte makes every byte of it read as
  // Windows-1252.
  if (IsValidUtf8(bytes)) {
    out += bytes;
  } else {
    AppendCp1252(out, bytes);
  }
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark))
    bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

std::string FileText(std::string_view bytes) {
  // The UTF-16 marks are tested first; an empty input falls through and gives an empty string.
  if (bytes.starts_with(kUtf16LittleEndianMark)) {
    return Utf16Text(bytes.substr(kUtf16LittleEndianMark.size()), false);
  }
  if (bytes.starts_with(kUtf16BigEndianMark)) {
    return Utf16Text(bytes.substr(kUtf16BigEndianMark.size()), true);
  }
  std::string text;
  AppendFileText(text, WithoutByteOrderMark(bytes));
  return text;
}

}  // namespace mnx
