// What the window asks of the PDF drawing program and how it reads the
// answer, which may come in any pieces and from a program gone wrong.
#include "documents/pdf_render_protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace mnx {
namespace {

// Builds string_views over the caller's strings, which stay alive for the whole call, and hands
// them to ReadRenderArguments; nullopt means the list names no request.
std::optional<RenderRequest> Read(const std::vector<std::string>& args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  return ReadRenderArguments(views);
}

// Each of the three kinds must come back equal after RenderArguments and then ReadRenderArguments.
// On a mismatch the message shows element 1 of the arguments, which is where the lists below carry
// the kind word.
TEST(RenderRequest, ArgumentsNameTheRequestAgain) {
  RenderRequest page{
      RenderRequest::Kind::Page, "/d/a b.pdf", 0, {}, {800, 600}};
  RenderRequest region{
      RenderRequest::Kind::Region, "x.pdf", 3, {10, 20, 300, 200}, {1200, 800}};
  RenderRequest thumbnails{
      RenderRequest::Kind::Thumbnails, "x.pdf", 1, {}, {96, 96}};
  for (const RenderRequest& r : {page, region, thumbnails}) {
    EXPECT_EQ(Read(RenderArguments(r)), r) << RenderArguments(r)[1];
  }
}

// Each list breaks the layout in one way. The ways are: no fields or too few, one field too many,
// an empty path, or an unknown kind. The rest use a number that is negative, 0 where that field
// refuses 0, written with an exponent, or as large as 99999999999.
TEST(RenderRequest, OtherArgumentsNameNone) {
  const std::vector<std::vector<std::string>> bad{
      {},
      {"a.pdf"},
      {"", "page", "1", "10", "10"},
      {"a.pdf", "pages", "1", "10", "10"},
      {"a.pdf", "page", "1", "10"},
      {"a.pdf", "page", "1", "10", "10", "10"},
      {"a.pdf", "page", "-1", "10", "10"},
      {"a.pdf", "page", "1", "0", "10"},
      {"a.pdf", "page", "1", "10", "1e3"},
      {"a.pdf", "page", "1", "10", "99999999999"},
      {"a.pdf", "region", "0", "0", "0", "5", "5", "10", "10"},
      {"a.pdf", "region", "1", "0", "-1", "5", "5", "10", "10"},
      {"a.pdf", "region", "1", "0", "0", "0", "5", "10", "10"},
      {"a.pdf", "thumbnails", "0", "96", "96"},
  };
  // Element 1 is printed only when it exists, since the empty list and the one-element list have
  // none.
  for (const auto& args : bad) {
    EXPECT_EQ(Read(args), std::nullopt)
        << (args.size() > 1 ? args[1] : "") << " " << args.size();
  }
}

// Four parts follow each other: two answer lines, a pixels header for 2 by 1, its 8 raw bytes
// (four for each pixel) and a failure line. One stream thus mixes text lines with binary data.
std::string WholeAnswer() {
  std::string answer = AnswerLine(PagesAnswer{3}) +
                       AnswerLine(PageAnswer{2, {2550, 3300}}) +
                       PixelsLine(2, {2, 1});
  answer += std::string("\x01\x02\x03\xff\x04\x05\x06\xff", 8);
  answer += AnswerLine(FailedAnswer{PdfFailure::TooSlow});
  return answer;
}

// std::get throws when a part has another kind, which also fails the test, so the order of the
// kinds is checked as well.
void ExpectWhole(const std::vector<RenderAnswer>& parts) {
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(std::get<PagesAnswer>(parts[0]).seiten, 3);
  EXPECT_EQ(std::get<PageAnswer>(parts[1]).grid.height, 3300);
  const auto& pixels = std::get<PixelsAnswer>(parts[2]);
  EXPECT_EQ(pixels.size.width, 2);
  EXPECT_EQ(pixels.bytes, std::string("\x01\x02\x03\xff\x04\x05\x06\xff", 8));
  EXPECT_EQ(std::get<FailedAnswer>(parts[3]).failure, PdfFailure::TooSlow);
}

TEST(RenderAnswer, ReadsTheSameInOnePieceOrByteByByte) {
  const std::string answer = WholeAnswer();
  // The bound of 1 << 20 is far above the 8 pixel bytes, so only the format is under test. After
  // the whole answer, the reader must stand at a part's end.
  RenderAnswerReader whole(1 << 20);
  EXPECT_TRUE(whole.Feed(answer));
  EXPECT_TRUE(whole.AtPartEnd());
  ExpectWhole(whole.Take());

  RenderAnswerReader bytes(1 << 20);
  std::vector<RenderAnswer> parts;
  // Feeding one byte at a time splits every line and the pixel block. The parts taken along the
  // way must still add up to the same four.
  for (std::size_t i = 0; i < answer.size(); ++i) {
    ASSERT_TRUE(bytes.Feed(answer.substr(i, 1)));
    for (RenderAnswer& part : bytes.Take()) parts.push_back(std::move(part));
    // Cut inside the pixels, the answer is not whole.
    if (i == answer.find("\x01") + 3) {
      EXPECT_FALSE(bytes.AtPartEnd());
    }
  }
  ExpectWhole(parts);
}

// Each input alone puts the reader out of form. The cases are: an unknown line, an empty line, a
// negative count, page 0, a zero width, an unknown failure name, pixels whose bytes exceed the
// bound, and 200 bytes with no line end at all.
TEST(RenderAnswer, AnswerOutOfFormBreaksIt) {
  const std::vector<std::pair<const char*, std::string>> cases{
      {"UnknownLine", "hello 1\n"},
      {"NegativePages", "pages -1\n"},
      {"PageZero", "page 0 10 10\n"},
      {"PixelsBeyondTheBound", "pixels 1 1000 1000\n"},
      {"EmptyPixels", "pixels 1 0 10\n"},
      {"UnknownFailure", "failed badly\n"},
      {"EndlessLine", std::string(200, '7')},
      {"EmptyLine", "\n"},
  };
  for (const auto& [name, bytes] : cases) {
    // 64 * 64 * 4 = 16384 bytes, while 1000 by 1000 pixels at four bytes each would need
    // 4,000,000.
    RenderAnswerReader reader(64 * 64 * 4);
    EXPECT_FALSE(reader.Feed(bytes)) << name;
    EXPECT_TRUE(reader.Broken()) << name;
    // Nothing after the break is read.
    EXPECT_FALSE(reader.Feed(AnswerLine(PagesAnswer{1}))) << name;
    EXPECT_TRUE(reader.Take().empty()) << name;
  }
}

// Only the first place is checked here: the given folder joined with the renderer's file name.
TEST(RendererPlace, BesideTheProgramOrInItsLibexecFolder) {
  EXPECT_EQ(PdfRendererPath("/nowhere/bin"),
            "/nowhere/bin/mensurix-pdf-render");
}

}  // namespace
}  // namespace mnx
