// The drawing program's answer as the window reads it, and its arguments as
// it reads them: a program that a hostile PDF file has bent may write
// anything. Input: the first byte sets the size of the pieces the answer
// comes in (1 to 256 bytes); the rest is the answer. The same bytes, split
// at NULs, are also read as arguments.
// Every part read is whole (pixels of exactly 4 bytes a pixel, within the
// bound), reading in pieces gives what reading at once gives, and
// arguments that name a request name it again when written out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "documents/pdf_render_protocol.h"
#include "fuzz_check.h"

namespace {

constexpr std::size_t kMaxPixelBytes = 64 * 64 * 4;

std::vector<mnx::RenderAnswer> ReadInPieces(std::string_view answer,
                                            std::size_t piece, bool& broken) {
  mnx::RenderAnswerReader reader(kMaxPixelBytes);
  std::vector<mnx::RenderAnswer> parts;
  for (std::size_t at = 0; at < answer.size(); at += piece) {
    reader.Feed(answer.substr(at, piece));
    for (mnx::RenderAnswer& part : reader.Take()) {
      parts.push_back(std::move(part));
    }
  }
  broken = reader.Broken();
  return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = std::size_t(data[0]) + 1;
  const std::string_view answer(reinterpret_cast<const char*>(data) + 1,
                                size - 1);

  bool brokenInPieces = false;
  bool brokenAtOnce = false;
  const auto inPieces = ReadInPieces(answer, piece, brokenInPieces);
  const auto atOnce = ReadInPieces(answer, answer.size() + 1, brokenAtOnce);
  FUZZ_CHECK(brokenInPieces == brokenAtOnce);
  FUZZ_CHECK(inPieces.size() == atOnce.size());
  for (std::size_t i = 0; i < inPieces.size(); ++i) {
    FUZZ_CHECK(inPieces[i].index() == atOnce[i].index());
    if (const auto* pixels = std::get_if<mnx::PixelsAnswer>(&inPieces[i])) {
      FUZZ_CHECK(pixels->bytes == std::get<mnx::PixelsAnswer>(atOnce[i]).bytes);
      FUZZ_CHECK(pixels->bytes.size() <= kMaxPixelBytes);
      FUZZ_CHECK(pixels->bytes.size() == std::size_t(pixels->size.width) *
                                             std::size_t(pixels->size.height) *
                                             4);
    }
  }

  std::vector<std::string_view> args;
  for (std::size_t start = 0; start <= answer.size();) {
    const std::size_t end = std::min(answer.find('\0', start), answer.size());
    args.push_back(answer.substr(start, end - start));
    start = end + 1;
  }
  if (const auto request = mnx::ReadRenderArguments(args)) {
    const std::vector<std::string> again = mnx::RenderArguments(*request);
    const std::vector<std::string_view> views(again.begin(), again.end());
    FUZZ_CHECK(mnx::ReadRenderArguments(views) == request);
    FUZZ_CHECK(request->size.width > 0 && request->size.height > 0);
  }
  return 0;
}
