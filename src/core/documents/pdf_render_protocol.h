#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform.h"
#include "view/view_transform.h"

namespace mnx {

// PDF pages are drawn by a program of their own, started anew for each
// request, so a file that breaks the reader, eats memory or never ends
// takes only that program down. This is what the window asks of it and
// what it answers.

// The drawing program: beside the window's program, or for one installed
// as <prefix>/bin in <prefix>/libexec/mensurix. Gives the path beside the
// program when neither holds it, so a message names the usual place.
inline constexpr std::string_view kPdfRendererName = "mensurix-pdf-render";
std::string PdfRendererPath(const std::string& programFolder);

struct RenderRequest {
  enum class Kind {
    // The document's pages, and page seite whole, fitted into size; with
    // seite 0 the first page when it is the only one, else none.
    Page,
    // The part region of page seite's pixel grid, drawn at size.
    Region,
    // Every page from seite on, each fitted into size, in order.
    Thumbnails,
  };
  Kind kind = Kind::Page;
  std::string pdf;  // the file system's bytes
  int seite = 0;
  PixelRect region;
  PixelSize size;
  bool operator==(const RenderRequest&) const = default;
};

// The drawing program's arguments for a request, and the request they
// name; nothing for arguments that name none.
std::vector<std::string> RenderArguments(const RenderRequest& request);
std::optional<RenderRequest> ReadRenderArguments(
    std::span<const std::string_view> arguments);

// The parts of an answer, in the order they come.
struct PagesAnswer {
  int seiten = 0;
};
struct PageAnswer {  // a page's pixel grid
  int seite = 0;
  PixelSize grid;
};
struct PixelsAnswer {  // a page or part drawn: 4 bytes a pixel, row by row
  int seite = 0;
  PixelSize size;
  std::string bytes;
};
struct FailedAnswer {
  PdfFailure failure = PdfFailure::Failed;
};
using RenderAnswer =
    std::variant<PagesAnswer, PageAnswer, PixelsAnswer, FailedAnswer>;

// The text that announces a part of an answer; pixels follow their line,
// which PixelsLine writes without the pixels at hand.
std::string AnswerLine(const RenderAnswer& answer);
std::string PixelsLine(int seite, PixelSize size);

// Reads an answer as it comes in, in pieces of any size. Whatever does not
// follow the form (an unknown line, a number out of range, pixels beyond
// maxPixelBytes) breaks the answer: nothing after it is read.
class RenderAnswerReader {
 public:
  explicit RenderAnswerReader(std::size_t maxPixelBytes)
      : maxPixelBytes_(maxPixelBytes) {}

  // Takes the next bytes; false once the answer is broken.
  bool Feed(std::string_view bytes);
  // The parts read whole since the last call.
  std::vector<RenderAnswer> Take();
  bool Broken() const { return broken_; }
  // True between parts: nothing begun is missing.
  bool AtPartEnd() const { return line_.empty() && !pixels_; }

 private:
  bool ReadLine(std::string_view line);

  std::size_t maxPixelBytes_;
  bool broken_ = false;
  std::string line_;
  std::optional<PixelsAnswer> pixels_;  // pixels still coming in
  std::size_t pixelBytes_ = 0;
  std::vector<RenderAnswer> done_;
};

}  // namespace mnx
