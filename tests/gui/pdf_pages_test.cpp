// PDF pages through the real drawing program: good pages, and a table of
// bad and hostile files that each end in their own failure, in bounded
// time, with the window's picture as it was.
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "documents/pdf_render_protocol.h"
#include "form1.h"
#include "page_picker.h"
#include "pdf_page_drawer.h"
#include "pdf_renderer_run.h"
#include "picture_view.h"
#include "quiet_qt_platform.h"
#include "written_file.h"
#include "written_pdf.h"

using namespace mnx;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(mnx::PdfFailure)

namespace {

const std::string kRenderer = MENSURIX_PDF_RENDERER;
const QSize kBound(800, 600);

// A chart: a frame and a diagonal in blue.
const QByteArray kChart =
    "0 0 0 RG 1 w 50 50 500 300 re S 0 0 1 RG 3 w 50 50 m 550 350 l S";

// The real platform, with the drawing program of the build beside it.
class BuildPlatform : public QuietQtPlatform {
 public:
  std::string ProgramFolder() override {
    return QFileInfo(QString::fromStdString(kRenderer))
        .absolutePath()
        .toStdString();
  }
};

std::string Bytes(const QString& path) { return path.toStdString(); }

}  // namespace

class PdfPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsAPageFittedAndKnowsItsGrid() {
    QTemporaryDir dir;
    const QString pdf =
        WrittenFile(dir, "chart.pdf", PdfOfPages(612, 792, {kChart}));
    const CancelFlag no{false};
    const PageDrawing drawing = DrawPage(kRenderer, Bytes(pdf), 0, kBound, no);
    const auto* page = std::get_if<DrawnPage>(&drawing);
    QVERIFY(page != nullptr);
    QCOMPARE(page->seiten, 1);
    QCOMPARE(page->seite, 1);
    QCOMPARE(page->grid, QSize(2550, 3300));
    QCOMPARE(page->pixels.size(), QSize(464, 600));
    // The blue diagonal is drawn, the paper is white.
    QCOMPARE(page->pixels.pixelColor(2, 2), QColor(Qt::white));
  }

  void severalPagesAskForOne() {
    QTemporaryDir dir;
    const QString pdf = WrittenFile(
        dir, "three.pdf", PdfOfPages(300, 200, {kChart, kChart, kChart}));
    const CancelFlag no{false};
    const PageDrawing asked = DrawPage(kRenderer, Bytes(pdf), 0, kBound, no);
    QCOMPARE(std::get<DrawnPage>(asked).seiten, 3);
    QVERIFY(std::get<DrawnPage>(asked).pixels.isNull());
    const PageDrawing third = DrawPage(kRenderer, Bytes(pdf), 3, kBound, no);
    QCOMPARE(std::get<DrawnPage>(third).seite, 3);
    QVERIFY(!std::get<DrawnPage>(third).pixels.isNull());
  }

  // A part read through the page's picture source at any size: enlarged,
  // the page is drawn anew, so a line stays a few pixels wide.
  void sourceDrawsPartsAtTheSizeAsked() {
    QTemporaryDir dir;
    const QString pdf =
        WrittenFile(dir, "chart.pdf", PdfOfPages(612, 792, {kChart}));
    const auto source =
        PdfPageSource(kRenderer, Bytes(pdf), 1, QSize(2550, 3300));
    QCOMPARE(source->Size(), QSize(2550, 3300));
    const CancelFlag no{false};
    // Around the frame's lower-left corner at (50, 742) points.
    const QRect corner(200, 3080, 40, 40);
    const QImage enlarged = source->Read(corner, QSize(640, 640), no);
    QCOMPARE(enlarged.size(), QSize(640, 640));
    // Across the frame's left side, a black line of 1 point: 4 grid
    // pixels, drawn 16 times as wide, with sharp edges.
    int dark = 0;
    int grey = 0;
    for (int x = 0; x < 640; ++x) {
      const QRgb pixel = enlarged.pixel(x, 60);
      if (qRed(pixel) < 32 && qBlue(pixel) < 32) ++dark;
      if (qRed(pixel) >= 32 && qRed(pixel) < 224 && qBlue(pixel) < 224) ++grey;
    }
    QVERIFY2(grey <= 4, qPrintable(QString::number(grey)));
    QVERIFY2(dark > 40 && dark < 100, qPrintable(QString::number(dark)));
    QVERIFY(source->Read(QRect(2500, 0, 100, 10), QSize(10, 10), no).isNull());
  }

  void badFilesSayWhy_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("seite");
    QTest::addColumn<PdfFailure>("failure");
    QTest::newRow("not a PDF")
        << QByteArray("hello\n") << 0 << PdfFailure::Unreadable;
    QTest::newRow("damaged") << PdfOfPages(612, 792, {kChart}).left(200) << 0
                             << PdfFailure::Unreadable;
    QTest::newRow("no pages")
        << PdfOfPages(612, 792, {}) << 0 << PdfFailure::NoPages;
    QTest::newRow("no such page")
        << PdfOfPages(612, 792, {kChart}) << 4 << PdfFailure::NoSuchPage;
  }

  void badFilesSayWhy() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, seite);
    QFETCH(PdfFailure, failure);
    QTemporaryDir dir;
    const QString pdf = WrittenFile(dir, "bad.pdf", bytes);
    const CancelFlag no{false};
    const PageDrawing drawing =
        DrawPage(kRenderer, Bytes(pdf), seite, kBound, no);
    QVERIFY(std::holds_alternative<PdfFailure>(drawing));
    QCOMPARE(std::get<PdfFailure>(drawing), failure);
  }

  void lockedFileSaysSo() {
    QTemporaryDir dir;
    const QString plain =
        WrittenFile(dir, "plain.pdf", PdfOfPages(612, 792, {kChart}));
    const QString locked = dir.filePath("locked.pdf");
    const int qpdf = QProcess::execute(
        "qpdf", {"--encrypt", "user", "owner", "256", "--", plain, locked});
    if (qpdf < 0) QSKIP("qpdf is not installed (tools/deps.sh test)");
    QCOMPARE(qpdf, 0);
    const CancelFlag no{false};
    QCOMPARE(
        std::get<PdfFailure>(DrawPage(kRenderer, Bytes(locked), 0, kBound, no)),
        PdfFailure::Locked);
  }

  // A page of 100000 x 100000 points measures on a grid within the pixel
  // bound and is drawn at the size asked.
  void hugePageStaysWithinBounds() {
    QTemporaryDir dir;
    const QString pdf = WrittenFile(
        dir, "huge.pdf",
        PdfOfPages(100000, 100000, {"0 0 1 rg 0 0 50000 50000 re f"}));
    const CancelFlag no{false};
    const PageDrawing drawing = DrawPage(kRenderer, Bytes(pdf), 0, kBound, no);
    const auto& page = std::get<DrawnPage>(drawing);
    QCOMPARE(page.grid, QSize(8000, 8000));
    QCOMPARE(page.pixels.size(), QSize(600, 600));
  }

  // An image that unpacks to 400 MB from a few hundred kilobytes: drawn
  // within the drawing program's memory bound, or refused, and in time.
  void decompressionBombEndsInTime() {
    QTemporaryDir dir;
    const int side = 20000;
    const PdfObject bomb{"<< /Type /XObject /Subtype /Image /Width " +
                             QByteArray::number(side) + " /Height " +
                             QByteArray::number(side) +
                             " /ColorSpace /DeviceGray /BitsPerComponent 8 >>",
                         QByteArray(qsizetype(side) * side, '\0'), true};
    const QString pdf =
        WrittenFile(dir, "bomb.pdf",
                    PdfOfPages(612, 792, {"612 0 0 792 0 0 cm /Im Do"}, bomb));
    QVERIFY(QFileInfo(pdf).size() < 2'000'000);
    const CancelFlag no{false};
    QElapsedTimer clock;
    clock.start();
    const PageDrawing drawing = DrawPage(kRenderer, Bytes(pdf), 0, kBound, no);
    QVERIFY(clock.elapsed() < kPageTimeLimit.count() + 2000);
    if (const auto* page = std::get_if<DrawnPage>(&drawing)) {
      QCOMPARE(page->pixels.pixelColor(300, 300), QColor(Qt::black));
    }
  }

  // A page whose drawing would take minutes is ended at the time limit;
  // the run returns at once and leaves no program behind.
  void slowPageIsEndedAtTheTimeLimit() {
    QTemporaryDir dir;
    QByteArray many;
    for (int i = 0; i < 2'000'000; ++i) many += "0 0 612 792 re f ";
    const QString pdf =
        WrittenFile(dir, "slow.pdf", PdfOfPages(612, 792, {many}, {}, true));
    RenderRequest request{
        RenderRequest::Kind::Page, Bytes(pdf), 1, {}, {4000, 4000}};
    const CancelFlag no{false};
    QElapsedTimer clock;
    clock.start();
    const RenderRun run =
        RunPdfRenderer(kRenderer, request, no, 300ms, std::size_t(64) << 20,
                       [](RenderAnswer&&) {});
    QVERIFY(clock.elapsed() < 2000);
    QCOMPARE(run.failure, std::optional(PdfFailure::TooSlow));
    QCOMPARE(QProcess::execute("pgrep", {"-P", QString::number(getpid()), "-f",
                                         "mensurix-pdf-render"}),
             1);
  }

  void cancelEndsTheRunAtOnce() {
    QTemporaryDir dir;
    const QString pdf =
        WrittenFile(dir, "chart.pdf", PdfOfPages(612, 792, {kChart}));
    const CancelFlag cancelled{true};
    const RenderRun run = RunPdfRenderer(
        kRenderer, {RenderRequest::Kind::Page, Bytes(pdf), 1, {}, {10, 10}},
        cancelled, 10s, 400, [](RenderAnswer&&) {});
    QVERIFY(run.cancelled);
  }

  // A drawing program that crashes midway, or that is not there.
  void brokenOrMissingProgram() {
    QTemporaryDir dir;
    const QString pdf =
        WrittenFile(dir, "chart.pdf", PdfOfPages(612, 792, {kChart}));
    const QString crashing = WrittenFile(
        dir, "crashing", "#!/bin/sh\necho 'pages 1'\nkill -SEGV $$\n");
    QFile::setPermissions(crashing, QFile::ReadOwner | QFile::ExeOwner);
    const CancelFlag no{false};
    QCOMPARE(std::get<PdfFailure>(
                 DrawPage(Bytes(crashing), Bytes(pdf), 0, kBound, no)),
             PdfFailure::Failed);
    QCOMPARE(std::get<PdfFailure>(DrawPage(Bytes(dir.filePath("missing")),
                                           Bytes(pdf), 0, kBound, no)),
             PdfFailure::NoRenderer);
  }

  // The window: a PDF opens as the picture once drawn; a bad one leaves
  // the picture and its path as they were and says why.
  void windowOpensAPageAndKeepsItsPictureOnFailure() {
    QTemporaryDir dir;
    const QString pdf =
        WrittenFile(dir, "paper.pdf", PdfOfPages(612, 792, {kChart}));
    const QString bad = WrittenFile(dir, "bad.pdf", "%PDF-1.4\nno more\n");
    BuildPlatform platform;
    Form1 window(platform);
    platform.AttachTo(window.pictureView());
    window.Start(QString());

    window.Open(pdf);
    QTRY_COMPARE_WITH_TIMEOUT(window.state().picture.seite, 1, 20000);
    QCOMPARE(window.state().picture.lblpfad, Bytes(pdf));
    QCOMPARE(window.state().picture.bildBreitePixel, 2550);
    QVERIFY(!window.pictureView()->picture().isNull());
    const QImage shown = window.pictureView()->picture();
    // A zoom or a trace reads the page's own grid, not the pixels held.
    const auto source = window.pictureView()->Source();
    QVERIFY(source != nullptr);
    QCOMPARE(source->Size(), QSize(2550, 3300));
    QVERIFY(shown.width() < 2550);

    window.Open(bad);
    QTRY_VERIFY_WITH_TIMEOUT(!platform.messages.empty(), 20000);
    QVERIFY(
        QString::fromStdString(platform.messages.back()).contains("bad.pdf"));
    QCOMPARE(window.state().picture.lblpfad, Bytes(pdf));
    QCOMPARE(window.pictureView()->picture(), shown);
  }

  // Several pages: the picker asks, the page chosen opens with its own
  // project name, and the page turns with the menu's entries.
  void windowPicksAndTurnsPages() {
    QTemporaryDir dir;
    const QString pdf = WrittenFile(
        dir, "paper.pdf", PdfOfPages(300, 200, {kChart, kChart, kChart}));
    BuildPlatform platform;
    Form1 window(platform);
    platform.AttachTo(window.pictureView());
    window.Start(QString());

    // The picker runs its own event loop: it is answered from a timer.
    int offered = 0;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&window, &offered] {
      auto* picker = window.findChild<PagePicker*>("pagePicker");
      if (picker == nullptr || !picker->isVisible()) return;
      auto* pages = picker->findChild<QListWidget*>("pages");
      offered = pages->count();
      pages->setCurrentRow(2);
      picker->accept();
    });
    answer.start(50);
    window.Open(pdf);
    QTRY_COMPARE_WITH_TIMEOUT(window.state().picture.seite, 3, 20000);
    answer.stop();
    QCOMPARE(offered, 3);
    QCOMPARE(window.state().picture.seiten, 3);

    auto* previous = window.findChild<QAction*>("mnuPreviousPage");
    auto* next = window.findChild<QAction*>("mnuNextPage");
    QVERIFY(previous->isEnabled());
    QVERIFY(!next->isEnabled());
    QCOMPARE(previous->shortcut(), QKeySequence("Ctrl+PgUp"));
    // The next page has a project of its own: work on this one (a bar
    // moved) is asked about first, and Discard goes on.
    window.state().bars.xAchse.left += 15;
    int asked = 0;
    QTimer discard;
    connect(&discard, &QTimer::timeout, [&asked] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      ++asked;
      for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) == QMessageBox::DestructiveRole) {
          button->click();
        }
      }
    });
    discard.start(20);
    previous->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(window.state().picture.seite, 2, 20000);
    discard.stop();
    QCOMPARE(asked, 1);
    QVERIFY(next->isEnabled());
  }
};

QTEST_MAIN(PdfPagesTest)
#include "pdf_pages_test.moc"
