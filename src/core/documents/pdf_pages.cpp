/*
 * Measures PDF pages on a pixel grid and fits sizes into bounds. It also names the per-page
 * project files beside a PDF and reads their page numbers back. SeiteOf reads first the page line
 * that SeiteLine writes, then the name that PageProjectPathFor builds.
 */
#include "documents/pdf_pages.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "documents/path_split.h"

namespace mnx {

namespace {

constexpr double kPointsPerInch = 72;

// A page number as written: digits only, from 1, no sign or blank.
std::optional<int> PageNumber(std::string_view text) {
  int page = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, page);
  // Leading zeros pass, so "05" is page 5; "", "5a", "0" and "-3" do not.
  if (text.empty() || error != std::errc() || ptr != end || page < 1 ||
      text.front() == '+' || text.front() == '-') {
    return std::nullopt;
  }
  return page;
}

bool EqualsLowerAscii(std::string_view text, std::string_view lower) {
  return std::equal(text.begin(), text.end(), lower.begin(), lower.end(),
                    [](char c, char l) {
                      return (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == l;
                    });
}

}  // namespace

std::optional<PixelSize> PagePixelSize(double widthPoints,
                                       double heightPoints) {
  if (!std::isfinite(widthPoints) || !std::isfinite(heightPoints) ||
      widthPoints <= 0 || heightPoints <= 0) {
    return std::nullopt;
  }
  double perPoint = kPagePixelsPerInch / kPointsPerInch;
  // Each cap can only lower the density. An A4 page of 595 × 842 points keeps 300/72 ≈ 4.17 pixels
  // a point, since the area cap allows 11.3 and the side cap 38, and so becomes 2479 × 3508. A
  // 10000 × 10000 page is held to 0.8 by the area cap and becomes 8000 × 8000.
  perPoint = std::min(perPoint,
                      std::sqrt(kMaxPagePixels / (widthPoints * heightPoints)));
  perPoint =
      std::min(perPoint, kMaxPageSide / std::max(widthPoints, heightPoints));
  const auto side = [perPoint](double points) {
    // A sliver of a page still gets one pixel: 0.1 points rounds to 0 and is raised to 1.
    return static_cast<int>(
        std::clamp(std::round(points * perPoint), 1.0, double(kMaxPageSide)));
  };
  return PixelSize{side(widthPoints), side(heightPoints)};
}

PixelSize FittedInto(PixelSize size, PixelSize bound) {
  if (size.width <= 0 || size.height <= 0) return {1, 1};
  // The 1.0 keeps a size from growing. For example, 2479 × 3508 fitted into 200 × 200 scales by
  // 200/3508 ≈ 0.057 to 141 × 200.
  const double scale = std::min({1.0, double(bound.width) / size.width,
                                 double(bound.height) / size.height});
  const auto side = [scale](int pixels) {
    return std::max(1, static_cast<int>(std::round(pixels * scale)));
  };
  return {side(size.width), side(size.height)};
}

bool IsPdfPath(std::string_view path) {
  return EqualsLowerAscii(PfadZerlegen(path).extension, ".pdf");
}

std::string PageProjectPathFor(std::string_view pdfPath, int seite) {
  const PathParts parts = PfadZerlegen(pdfPath);
  return parts.folder + parts.name + ".p" + std::to_string(seite) + ".mnx";
}

ProjectExtra SeiteLine(int seite) {
  return {std::string(kSeiteTag), std::to_string(seite)};
}

int SeiteOf(const ProjectExtras& extras, std::string_view projectPath) {
  if (const auto value = ExtraValue(extras, kSeiteTag)) {
    if (const auto page = PageNumber(*value)) return *page;
  }
  // "paper.p5" of paper.p5.mnx: the page after the name's last ".p".
  const std::string name = PfadZerlegen(projectPath).name;
  // Only the last ".p" is tried: "a.p2.p7" gives 7, and "x.p5a" holds no page number, so it falls
  // back to 1.
  const std::size_t dotP = name.rfind(".p");
  if (dotP != std::string::npos) {
    if (const auto page = PageNumber(std::string_view(name).substr(dotP + 2))) {
      return *page;
    }
  }
  return 1;
}

std::optional<int> TurnedPage(int seite, int seiten, int step) {
  // The sum is taken in long long so that a large step cannot overflow; a seite below 1 has no
  // neighbour.
  const long long turned = static_cast<long long>(seite) + step;
  if (seite < 1 || turned < 1 || turned > seiten) return std::nullopt;
  return static_cast<int>(turned);
}

}  // namespace mnx
