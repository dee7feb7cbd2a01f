#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "documents/project_file.h"
#include "platform.h"

namespace mnx {

// A page of a PDF file is measured as a picture on a pixel grid of its own:
// kPagePixelsPerInch, fine enough to trace a hairline, unless the page is so
// large that its grid would pass kMaxPagePixels pixels or kMaxPageSide on a
// side; then as many pixels per inch as stay within both. The page's size
// comes in points (1/72 inch), upright as it is shown. No grid for a size
// that is not finite and positive.
inline constexpr double kPagePixelsPerInch = 300;
inline constexpr double kMaxPagePixels = 64'000'000;
inline constexpr int kMaxPageSide = 32'000;
std::optional<PixelSize> PagePixelSize(double widthPoints, double heightPoints);

// size reduced to fit into bound with its proportions, never enlarged,
// each side at least a pixel.
PixelSize FittedInto(PixelSize size, PixelSize bound);

// True for a path whose extension is ".pdf", in any case.
bool IsPdfPath(std::string_view path);

// Each page has a project of its own beside the PDF, its page number in its
// name: page 5 of paper.pdf is paper.p5.mnx, page 1 paper.p1.mnx however
// many pages there are.
std::string PageProjectPathFor(std::string_view pdfPath, int seite);

// The line after the statistics block that keeps the page a project
// measures (the first line names the PDF as it names a picture).
inline constexpr std::string_view kSeiteTag = "Seite:";
ProjectExtra SeiteLine(int seite);

// The page a project of a PDF measures: its page line, else the page its
// file name holds (paper.p5.mnx), else the first.
int SeiteOf(const ProjectExtras& extras, std::string_view projectPath);

// The page step from seite by step (-1 back, +1 on) within a document of
// seiten pages; nothing beyond either end.
std::optional<int> TurnedPage(int seite, int seiten, int step);

}  // namespace mnx
