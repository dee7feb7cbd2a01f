// A page of a PDF file as the picture: its pixel grid, its project's name
// and line, how it opens and how it is saved.
#include "documents/pdf_pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "documents/dispatch.h"
#include "documents/project_file.h"
#include "documents/project_io.h"
#include "fake_platform.h"
#include "i18n/pdf_messages.h"
#include "temp_folder.h"

namespace mnx {
namespace {

// One page size in points, with the pixel grid expected or no grid when the size is refused.
struct GridCase {
  const char* name;
  double width;  // points
  double height;
  std::optional<PixelSize> grid;
};

class PageGrid : public testing::TestWithParam<GridCase> {};

TEST_P(PageGrid, KeepsThePagesProportionsWithinItsBounds) {
  const GridCase& c = GetParam();
  // Traced: an A4 page 595.276 points wide is 595.276 / 72 × 300 ≈ 2480.3 pixels, rounded to 2480.
  // A page 100000 points square shrinks to 8000 by 8000, and a 100000 by 10 strip shrinks to 32000
  // by 3, keeping the ratio. A 0.1 point page still gets one pixel.
  const std::optional<PixelSize> grid = PagePixelSize(c.width, c.height);
  ASSERT_EQ(grid.has_value(), c.grid.has_value());
  // A refused size (zero, negative, NaN or infinite) has no grid to compare.
  if (!grid) return;
  EXPECT_EQ(grid->width, c.grid->width);
  EXPECT_EQ(grid->height, c.grid->height);
  EXPECT_LE(double(grid->width) * grid->height, kMaxPagePixels);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Pages, PageGrid,
    testing::Values(
        GridCase{"A4At300PerInch", 595.276, 841.89, PixelSize{2480, 3508}},
        GridCase{"LetterAt300PerInch", 612, 792, PixelSize{2550, 3300}},
        // 100000 points square would be 400 million pixels on a side pair.
        GridCase{"HugePageShrinksToThePixelBound", 100000, 100000,
                 PixelSize{8000, 8000}},
        GridCase{"LongStripShrinksToTheSideBound", 100000, 10,
                 PixelSize{32000, 3}},
        GridCase{"TinyPageKeepsAPixel", 0.1, 0.1, PixelSize{1, 1}},
        GridCase{"NoWidth", 0, 100, std::nullopt},
        GridCase{"NegativeHeight", 100, -1, std::nullopt},
        GridCase{"NotANumber", kNaN, 100, std::nullopt},
        GridCase{"Infinite", 100, kInf, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(PdfPath, IsTheExtensionInAnyCase) {
  // Only a final ".pdf" extension counts, in any letter case; ".pdf" inside a folder name, or
  // "pdf" without its dot, does not.
  for (const char* pdf : {"a.pdf", "/d/A.PDF", "x/b.Pdf", "c:\\d\\e.pDf"}) {
    EXPECT_TRUE(IsPdfPath(pdf)) << pdf;
  }
  for (const char* other :
       {"a.pdfx", "pdf", "a.pd", "/d.pdf/file", "a.mnx", ""}) {
    EXPECT_FALSE(IsPdfPath(other)) << other;
  }
}

TEST(PageProject, HoldsThePageInItsName) {
  // The page goes between the PDF's name and ".mnx", and the PDF extension is dropped whatever its
  // case.
  EXPECT_EQ(PageProjectPathFor("/d/paper.pdf", 5), "/d/paper.p5.mnx");
  EXPECT_EQ(PageProjectPathFor("/d/paper.pdf", 1), "/d/paper.p1.mnx");
  EXPECT_EQ(PageProjectPathFor("C:\\d\\Paper.PDF", 12), "C:\\d\\Paper.p12.mnx");
}

TEST(PageProject, PageComesFromItsLineThenItsName) {
  // The extras line made by SeiteLine(7) names page 7, and it wins over the ".p5" in the project's
  // name.
  const ProjectExtras seite7{SeiteLine(7)};
  EXPECT_EQ(SeiteOf(seite7, "/d/paper.p5.mnx"), 7);
  EXPECT_EQ(SeiteOf({}, "/d/paper.p5.mnx"), 5);
  // Each value that is not a plain positive decimal, signs and spaces included, is ignored,
  // leaving the ".pN" in the name or, without one, page 1.
  for (const char* bad : {"x", "0", "-2", "+3", " 3", "3 ", ""}) {
    const ProjectExtras extras{{"Seite:", bad}};
    EXPECT_EQ(SeiteOf(extras, "/d/paper.p3.mnx"), 3) << bad;
    EXPECT_EQ(SeiteOf(extras, "/d/paper.mnx"), 1) << bad;
  }
  // A ".p" in a folder name gives no page.
  EXPECT_EQ(SeiteOf({}, "/d/v1.p/paper.mnx"), 1);
}

TEST(PageTurning, StaysWithinTheDocument) {
  // Turning past either end gives no page, and a document with no pages, as a picture file has,
  // cannot turn at all.
  EXPECT_EQ(TurnedPage(1, 3, +1), 2);
  EXPECT_EQ(TurnedPage(3, 3, -1), 2);
  EXPECT_EQ(TurnedPage(3, 3, +1), std::nullopt);
  EXPECT_EQ(TurnedPage(1, 3, -1), std::nullopt);
  EXPECT_EQ(TurnedPage(0, 0, +1), std::nullopt);  // a picture file
}

// A folder with a PDF and projects of its pages.
class PdfFolder {
 public:
  // The PDF holds only a header; its pages' sizes and counts come from the FakePlatform that each
  // test fills in.
  PdfFolder() {
    pdf_ = folder_.Write("paper.pdf", "%PDF-1.4\n");
    folder_.Write("chart.png", "png");
    Project("paper.p5.mnx", "paper.pdf", {SeiteLine(5)}, "from page 5\r\n");
    Project("chart.mnx", "chart.png", {}, "picture\r\n");
  }
  std::string Pdf() const { return pdf_; }
  std::string operator/(const std::string& name) const {
    return folder_ / name;
  }
  // Writes a project with the given picture name, extras and list text, with fixed values in the
  // other fields.
  void Project(const std::string& name, const std::string& bild,
               const ProjectExtras& extras, const std::string& list) {
    ProjectValues values{};
    values.bild = bild;
    values.achsendicke = "2";
    values.achsenfarbe = "12";
    values.mausCursorBild = "2";
    values.mausCursorAchsen = "5";
    values.txtErg = list;
    values.extras = extras;
    folder_.Write(name, ProjectFileText(values, '.'));
  }

 private:
  TempFolder folder_;
  std::string pdf_;
};

TEST(PdfOpening, PageWithoutProjectBecomesThePicture) {
  PdfFolder folder;
  FakePlatform platform;
  // pdfPages maps a PDF path and page number to that page's pixel size and the document's page
  // count.
  platform.pdfPages[{folder.Pdf(), 2}] = {{2550, 3300}, 7};
  Form1State s;

  // The fixture has no "paper.p2.mnx", so page 2 opens as a bare picture whose path is the PDF's
  // and whose size is the rendered grid.
  EXPECT_EQ(PdfSeiteLaden(s, platform, folder.Pdf(), 2), Opened::Picture);

  EXPECT_EQ(s.picture.lblpfad, folder.Pdf());
  EXPECT_EQ(s.picture.seite, 2);
  EXPECT_EQ(s.picture.seiten, 7);
  EXPECT_EQ(s.picture.bildBreitePixel, 2550);
  EXPECT_EQ(s.picture.bildHöhePixel, 3300);
}

TEST(PdfOpening, PageWithProjectOpensTheProjectAtItsPage) {
  PdfFolder folder;
  FakePlatform platform;
  platform.pdfPages[{folder.Pdf(), 5}] = {{2550, 3300}, 7};
  Form1State s;

  // Page 5 has "paper.p5.mnx" beside the PDF, so its list is loaded as well.
  EXPECT_EQ(PdfSeiteLaden(s, platform, folder.Pdf(), 5), Opened::Project);

  EXPECT_EQ(s.list.txtErg, "from page 5\r\n");
  EXPECT_EQ(s.picture.lblpfad, folder.Pdf());
  EXPECT_EQ(s.picture.seite, 5);
  EXPECT_EQ(s.picture.seiten, 7);
}

TEST(PdfOpening, ThePdfAloneOpensItsFirstPage) {
  PdfFolder folder;
  FakePlatform platform;
  platform.pdfPages[{folder.Pdf(), 1}] = {{100, 200}, 7};
  Form1State s;
  // Opening the PDF itself goes to page 1 without calling the ordinary picture loader, and
  // ReadsPictureFirst is false for it.
  EXPECT_EQ(BildOderMNXLaden(s, platform, folder.Pdf()), Opened::Picture);
  EXPECT_EQ(s.picture.seite, 1);
  EXPECT_TRUE(platform.loadedPictures.empty());
  EXPECT_FALSE(ReadsPictureFirst(folder.Pdf()));
}

// A damaged, locked or empty PDF, or a page that broke off: the user reads
// why, and the picture, its path and the window stay as they were.
TEST(PdfOpening, APageThatCannotBeShownChangesNothing) {
  PdfFolder folder;
  for (const PdfFailure failure :
       {PdfFailure::Unreadable, PdfFailure::Locked, PdfFailure::NoPages,
        PdfFailure::NoSuchPage, PdfFailure::TooSlow, PdfFailure::Failed,
        PdfFailure::NoRenderer}) {
    FakePlatform platform;
    platform.pdfFailure = failure;
    Form1State s;
    // Each failure starts from an earlier picture file; the checks below expect its path, page 0
    // and width to stay as they were, along with the window and layout.
    s.picture = {"/vorher/bild.bmp", 800, 600, 0, 0};
    const Form1State before = s;

    EXPECT_EQ(PdfSeiteLaden(s, platform, folder.Pdf(), 3), Opened::Nothing);

    EXPECT_EQ(s.picture.lblpfad, before.picture.lblpfad);
    EXPECT_EQ(s.picture.seite, 0);
    EXPECT_EQ(s.picture.bildBreitePixel, 800);
    EXPECT_EQ(s.window.outer, before.window.outer);
    EXPECT_EQ(s.layout.imgBild, before.layout.imgBild);
    // Exactly one message is shown: the failure's own text, which names the PDF.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              PdfFailureText(s.sprache, failure, folder.Pdf(), 3));
    EXPECT_NE(platform.messages[0].text.find(folder.Pdf()), std::string::npos);
  }
}

TEST(PdfOpening, FailureTextsSayWhyAndWhichPage) {
  const Localisation english;
  // The locked text ends with the path, while the slow one adds a line naming the page.
  EXPECT_EQ(PdfFailureText(english, PdfFailure::Locked, "/d/a.pdf", 3),
            std::string(kPdfLocked.builtIn) + "\n/d/a.pdf");
  EXPECT_EQ(PdfFailureText(english, PdfFailure::TooSlow, "/d/a.pdf", 3),
            std::string(kPdfTooSlow.builtIn) + "\n/d/a.pdf\nPage 3");
}

TEST(PdfOpening, WhatAPathOpens) {
  PdfFolder folder;
  folder.Project("scan.mnx", "paper.pdf", {SeiteLine(2)}, "");
  folder.Project("nopage.mnx", "paper.pdf", {}, "");
  folder.Project("elsewhere.mnx", "../other/paper.pdf", {SeiteLine(4)}, "");
  using Ref = std::optional<PdfPageRef>;
  // The PDF itself gives page 0, although opening it shows page 1; the ".p5" in a project's name
  // gives page 5, and a Seite line gives page 2.
  EXPECT_EQ(PdfPageOpenedBy(folder.Pdf()), Ref(PdfPageRef{folder.Pdf(), 0}));
  EXPECT_EQ(PdfPageOpenedBy(folder / "paper.p5.mnx"),
            Ref(PdfPageRef{folder.Pdf(), 5}));
  EXPECT_EQ(PdfPageOpenedBy(folder / "scan.mnx"),
            Ref(PdfPageRef{folder.Pdf(), 2}));
  // A picture whose project names a page opens that page.
  EXPECT_EQ(PdfPageOpenedBy(folder / "scan.png"),
            Ref(PdfPageRef{folder.Pdf(), 2}));
  EXPECT_EQ(PdfPageOpenedBy(folder / "nopage.mnx"),
            Ref(PdfPageRef{folder.Pdf(), 1}));
  // The PDF lies beside its project, whatever folder the line names.
  EXPECT_EQ(PdfPageOpenedBy(folder / "elsewhere.mnx"),
            Ref(PdfPageRef{folder.Pdf(), 4}));
  for (const char* other : {"chart.mnx", "chart.png", "missing.mnx", ""}) {
    // Projects of ordinary pictures, missing files and the empty path open no PDF page; the empty
    // name is passed as it is rather than joined to the folder.
    EXPECT_EQ(PdfPageOpenedBy(other[0] ? folder / other : ""), std::nullopt)
        << other;
  }
}

TEST(PdfSaving, ThePageHasItsOwnProjectThatOpensItAgain) {
  PdfFolder folder;
  FakePlatform platform;
  platform.pdfPages[{folder.Pdf(), 3}] = {{2550, 3300}, 7};
  Form1State s;
  ASSERT_EQ(PdfSeiteLaden(s, platform, folder.Pdf(), 3), Opened::Picture);
  s.list.txtErg = "1\t2\r\n";

  // Saving a page writes its own project, named after the PDF and the page.
  const std::optional<std::string> saved = ProjektSpeichern(s, platform);

  ASSERT_EQ(saved, folder / "paper.p3.mnx");
  const std::string text = ReadBytes(*saved);
  // The Bild line holds only the PDF's file name, and the file ends with "Seite:3" after the
  // txtAvg Ende line.
  EXPECT_EQ(text.substr(0, 16), "Bild:paper.pdf\r\n");
  EXPECT_TRUE(text.ends_with("txtAvg Ende:\\\\\r\nSeite:3\r\n")) << text;

  Form1State reopened;
  FakePlatform again;
  again.pdfPages[{folder.Pdf(), 3}] = {{2550, 3300}, 7};
  EXPECT_EQ(BildOderMNXLaden(reopened, again, *saved), Opened::Project);
  EXPECT_EQ(reopened.list.txtErg, "1\t2\r\n");
  EXPECT_EQ(reopened.picture.seite, 3);
  // On reopening, the second platform call renders page 3 of the PDF beside the project.
  EXPECT_EQ(again.calls[1], "LoadPdfPage:" + folder.Pdf() + "#3");
}

TEST(PdfSaving, APictureAfterAPageKeepsItsProjectAsEver) {
  PdfFolder folder;
  FakePlatform platform;
  platform.pdfPages[{folder.Pdf(), 3}] = {{2550, 3300}, 7};
  platform.pictures[folder / "chart.png"] = {640, 480};
  Form1State s;
  ASSERT_EQ(PdfSeiteLaden(s, platform, folder.Pdf(), 3), Opened::Picture);
  ASSERT_EQ(BildOderMNXLaden(s, platform, folder / "chart.png"),
            Opened::Project);
  // Opening a picture after a PDF page resets the page and the page count to 0.
  EXPECT_EQ(s.picture.seite, 0);
  EXPECT_EQ(s.picture.seiten, 0);

  const std::optional<std::string> saved = ProjektSpeichern(s, platform);
  ASSERT_EQ(saved, folder / "chart.mnx");
  const std::string text = ReadBytes(*saved);
  // The saved project therefore ends without a Seite line.
  EXPECT_TRUE(text.ends_with("txtAvg Ende:\\\\\r\n")) << text;
}

}  // namespace
}  // namespace mnx
