/*
 * Carries requests to the separate PDF drawing program and carries its answers back.
 * RenderArguments turns a request into a command line, and ReadRenderArguments parses that line on
 * the other side. AnswerLine and PixelsLine write the answer lines that RenderAnswerReader parses.
 * The reader collects text lines up to LF, and after a pixels line it counts raw bytes instead.
 * Any line out of form breaks it for good.
 */
#include "documents/pdf_render_protocol.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <utility>

#include "documents/file_io.h"

namespace mnx {

namespace {

// Every answer line is a word and at most three numbers, far below this limit. A longer line
// breaks the answer instead of letting line_ grow without end.
constexpr std::size_t kMaxLineBytes = 80;

// One table serves both directions, so the writer and the reader cannot disagree on a word.
constexpr std::array<std::pair<RenderRequest::Kind, std::string_view>, 3>
    kKindWords{{{RenderRequest::Kind::Page, "page"},
                {RenderRequest::Kind::Region, "region"},
                {RenderRequest::Kind::Thumbnails, "thumbnails"}}};

constexpr std::array<std::pair<PdfFailure, std::string_view>, 7> kFailureWords{
    {{PdfFailure::Unreadable, "unreadable"},
     {PdfFailure::Locked, "locked"},
     {PdfFailure::NoPages, "nopages"},
     {PdfFailure::NoSuchPage, "nosuchpage"},
     {PdfFailure::TooSlow, "tooslow"},
     {PdfFailure::Failed, "failed"},
     {PdfFailure::NoRenderer, "norenderer"}}};

// A whole number in plain digits, at least least.
std::optional<int> Number(std::string_view text, int least) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // from_chars reads "-5" as a number, so a leading minus is refused here. It does not read "+",
  // so "+5" fails at ptr.
  if (text.empty() || text.front() == '-' || error != std::errc() ||
      ptr != end || value < least) {
    return std::nullopt;
  }
  return value;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    // The split is made on each single blank. Two blanks in a row give an empty word, which no
    // number test accepts. One trailing blank leaves no word behind: "pages 3 " gives "pages" and
    // "3".
    const std::size_t blank = line.find(' ');
    words.push_back(line.substr(0, blank));
    if (blank == std::string_view::npos) break;
    line.remove_prefix(blank + 1);
  }
  return words;
}

// Numbers of words from first on, each at least least.
template <std::size_t N>
std::optional<std::array<int, N>> Numbers(
    std::span<const std::string_view> words, std::size_t first, int least) {
  // The word count must match exactly, so one word too many or too few fails as surely as a bad
  // number.
  if (words.size() != first + N) return std::nullopt;
  std::array<int, N> numbers{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<int> n = Number(words[first + i], least);
    if (!n) return std::nullopt;
    numbers[i] = *n;
  }
  return numbers;
}

}  // namespace

std::string PdfRendererPath(const std::string& programFolder) {
  namespace fs = std::filesystem;
  fs::path folder = PathFromUtf8(programFolder);
  // A folder given with a trailing separator, as "/opt/app/", has no file name; its parent path
  // drops that separator, so filename() below sees "app".
  if (!folder.has_filename()) folder = folder.parent_path();
  const fs::path beside = folder / kPdfRendererName;
  std::error_code ec;
  if (fs::exists(beside, ec)) return Utf8FromPath(beside);
  // For /usr/bin this looks in /usr/libexec/mensurix; an error while checking counts as absent.
  if (folder.filename() == "bin" && !folder.parent_path().empty()) {
    const fs::path installed =
        folder.parent_path() / "libexec" / "mensurix" / kPdfRendererName;
    if (fs::exists(installed, ec)) return Utf8FromPath(installed);
  }
  return Utf8FromPath(beside);
}

std::vector<std::string> RenderArguments(const RenderRequest& r) {
  // A page request becomes five words, as "paper.pdf page 3 800 600"; a region request becomes
  // nine, with its four rectangle numbers after the page.
  std::vector<std::string> args{r.pdf};
  for (const auto& [kind, word] : kKindWords) {
    if (kind == r.kind) args.emplace_back(word);
  }
  args.push_back(std::to_string(r.seite));
  if (r.kind == RenderRequest::Kind::Region) {
    for (const int n :
         {r.region.left, r.region.top, r.region.width, r.region.height}) {
      args.push_back(std::to_string(n));
    }
  }
  args.push_back(std::to_string(r.size.width));
  args.push_back(std::to_string(r.size.height));
  return args;
}

std::optional<RenderRequest> ReadRenderArguments(
    std::span<const std::string_view> args) {
  if (args.size() < 2 || args[0].empty()) return std::nullopt;
  RenderRequest r;
  r.pdf = std::string(args[0]);
  bool known = false;
  for (const auto& [kind, word] : kKindWords) {
    if (args[1] == word) {
      r.kind = kind;
      known = true;
    }
  }
  if (!known) return std::nullopt;
  const bool region = r.kind == RenderRequest::Kind::Region;
  // Only a Page request may name page 0, meaning the only page or none; regions and thumbnails
  // start at 1.
  const int leastPage = r.kind == RenderRequest::Kind::Page ? 0 : 1;
  const std::size_t count = region ? 7 : 3;
  if (args.size() != 2 + count) return std::nullopt;
  const std::optional<int> seite = Number(args[2], leastPage);
  if (!seite) return std::nullopt;
  r.seite = *seite;
  std::size_t next = 3;
  if (region) {
    // Numbers requires the words to end right after its N numbers, so each pair is read from a
    // span cut to its end. The offsets, from 0, are words 3 and 4; the region's sides, from 1, are
    // words 5 and 6.
    const auto at = Numbers<2>(args.subspan(0, 5), 3, 0);
    const auto size = Numbers<2>(args.subspan(0, 7), 5, 1);
    if (!at || !size) return std::nullopt;
    r.region = {(*at)[0], (*at)[1], (*size)[0], (*size)[1]};
    next = 7;
  }
  const auto size = Numbers<2>(args, next, 1);
  if (!size) return std::nullopt;
  r.size = {(*size)[0], (*size)[1]};
  return r;
}

std::string AnswerLine(const RenderAnswer& answer) {
  struct Line {
    std::string operator()(const PagesAnswer& a) const {
      return "pages " + std::to_string(a.seiten) + "\n";
    }
    std::string operator()(const PageAnswer& a) const {
      return "page " + std::to_string(a.seite) + " " +
             std::to_string(a.grid.width) + " " +
             std::to_string(a.grid.height) + "\n";
    }
    std::string operator()(const PixelsAnswer& a) const {
      return PixelsLine(a.seite, a.size);
    }
    std::string operator()(const FailedAnswer& a) const {
      for (const auto& [failure, word] : kFailureWords) {
        if (failure == a.failure) return "failed " + std::string(word) + "\n";
      }
      // A failure that has no word in the table is sent as the general one.
      return "failed failed\n";
    }
  };
  return std::visit(Line{}, answer);
}

std::string PixelsLine(int seite, PixelSize size) {
  return "pixels " + std::to_string(seite) + " " + std::to_string(size.width) +
         " " + std::to_string(size.height) + "\n";
}

bool RenderAnswerReader::Feed(std::string_view bytes) {
  while (!broken_ && !bytes.empty()) {
    if (pixels_) {
      // After a pixels line every byte is picture data, LF included, until the announced count is
      // reached. A piece may end partway through the picture, and the next Feed goes on from
      // there.
      const std::size_t wanted = pixelBytes_ - pixels_->bytes.size();
      const std::size_t taken = std::min(wanted, bytes.size());
      pixels_->bytes.append(bytes.substr(0, taken));
      bytes.remove_prefix(taken);
      if (pixels_->bytes.size() == pixelBytes_) {
        done_.push_back(std::move(*pixels_));
        pixels_.reset();
      }
      continue;
    }
    const std::size_t end = bytes.find('\n');
    line_.append(bytes.substr(0, end));
    // The length is checked as pieces pile up, so a line that never ends breaks the answer as soon
    // as it passes the limit.
    if (line_.size() > kMaxLineBytes) broken_ = true;
    if (end == std::string_view::npos || broken_) break;
    bytes.remove_prefix(end + 1);
    // line_ is emptied before ReadLine, which may start pixels_ so that the rest of bytes goes to
    // the pixel branch.
    const std::string line = std::move(line_);
    line_.clear();
    if (!ReadLine(line)) broken_ = true;
  }
  return !broken_;
}

bool RenderAnswerReader::ReadLine(std::string_view line) {
  const std::vector<std::string_view> words = Words(line);
  // An empty line has no words and breaks the answer.
  if (words.empty()) return false;
  const std::span<const std::string_view> all(words);
  if (words[0] == "pages") {
    const auto n = Numbers<1>(all, 1, 0);
    if (!n) return false;
    done_.emplace_back(std::in_place_type<PagesAnswer>, PagesAnswer{(*n)[0]});
    return true;
  }
  if (words[0] == "page") {
    const auto n = Numbers<3>(all, 1, 1);
    if (!n) return false;
    done_.emplace_back(std::in_place_type<PageAnswer>,
                       PageAnswer{(*n)[0], {(*n)[1], (*n)[2]}});
    return true;
  }
  if (words[0] == "pixels") {
    const auto n = Numbers<3>(all, 1, 1);
    if (!n) return false;
    // Width and height are each at least 1, so pixels_ always waits for at least 4 bytes; 800 ×
    // 600 makes 1,920,000.
    const std::size_t bytes =
        std::size_t(4) * std::size_t((*n)[1]) * std::size_t((*n)[2]);
    // The limit is checked before anything is reserved, so an announced size never makes the
    // reader allocate beyond maxPixelBytes_.
    if (bytes > maxPixelBytes_) return false;
    pixels_ = PixelsAnswer{(*n)[0], {(*n)[1], (*n)[2]}, {}};
    pixels_->bytes.reserve(bytes);
    pixelBytes_ = bytes;
    return true;
  }
  if (words[0] == "failed" && words.size() == 2) {
    for (const auto& [failure, word] : kFailureWords) {
      if (words[1] == word) {
        done_.emplace_back(std::in_place_type<FailedAnswer>,
                           FailedAnswer{failure});
        return true;
      }
    }
  }
  return false;
}

std::vector<RenderAnswer> RenderAnswerReader::Take() {
  // done_ is left empty, so each part is handed out once.
  return std::exchange(done_, {});
}

}  // namespace mnx
