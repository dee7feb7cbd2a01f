/*
 * Runs the drawing program in three ways. DrawPage draws a whole page on the calling thread and
 * gathers the program's answers into a DrawnPage. PageSource, made by PdfPageSource, runs the
 * program anew for each region read. PdfPages runs DrawPage on one worker thread at a time, hands
 * the result back through a queued call on its own thread, and holds one finished drawing until
 * TakeHeld claims it.
 */
#include "pdf_page_drawer.h"

#include <QMetaObject>
#include <QPointer>
#include <cstring>
#include <thread>

#include "documents/pdf_render_protocol.h"
#include "pdf_renderer_run.h"

namespace mnx {

namespace {

constexpr std::size_t kBytesPerPixel = 4;

QImage ImageOf(const PixelsAnswer& answer) {
  QImage image(answer.size.width, answer.size.height, QImage::Format_RGB32);
  // A size QImage cannot hold gives a null image and no copy.
  if (image.isNull()) return {};
  const std::size_t row = std::size_t(answer.size.width) * kBytesPerPixel;
  for (int y = 0; y < image.height(); ++y) {
    std::memcpy(image.scanLine(y), answer.bytes.data() + row * y, row);
  }
  return image;
}

// Computed in size_t: 30000 × 30000 × 4 is 3.6 billion, past an int.
std::size_t PixelBytes(QSize size) {
  return std::size_t(size.width()) * std::size_t(size.height()) *
         kBytesPerPixel;
}

class PageSource : public PictureSource {
 public:
  PageSource(std::string program, std::string pdf, int seite, QSize grid)
      : program_(std::move(program)),
        pdf_(std::move(pdf)),
        seite_(seite),
        grid_(grid) {}

  QSize Size() const override { return grid_; }

  QImage Read(const QRect& region, QSize size,
              const CancelFlag& cancel) const override {
    // Nothing is run for an empty read or for one reaching past the grid; a null image comes back.
    if (region.isEmpty() || size.isEmpty() ||
        !QRect(QPoint(0, 0), grid_).contains(region)) {
      return {};
    }
    RenderRequest request;
    request.kind = RenderRequest::Kind::Region;
    request.pdf = pdf_;
    request.seite = seite_;
    request.region = {region.x(), region.y(), region.width(), region.height()};
    request.size = {size.width(), size.height()};
    QImage pixels;
    const RenderRun run =
        RunPdfRenderer(program_, request, cancel, kPageTimeLimit,
                       PixelBytes(size), [&pixels](RenderAnswer&& answer) {
                         if (auto* drawn = std::get_if<PixelsAnswer>(&answer)) {
                           pixels = ImageOf(*drawn);
                         }
                       });
    // A run that failed or was cancelled, or pixels of a size other than the one asked, read as
    // nothing.
    if (run.failure || run.cancelled || pixels.size() != size) return {};
    return pixels;
  }

 private:
  const std::string program_;
  const std::string pdf_;
  const int seite_;
  const QSize grid_;
};

}  // namespace

PageDrawing DrawPage(const std::string& program, const std::string& pdf,
                     int seite, QSize bound, const CancelFlag& cancel) {
  RenderRequest request;
  request.kind = RenderRequest::Kind::Page;
  request.pdf = pdf;
  request.seite = seite;
  request.size = {bound.width(), bound.height()};
  DrawnPage page;
  const RenderRun run = RunPdfRenderer(
      program, request, cancel, kPageTimeLimit, PixelBytes(bound),
      [&page](RenderAnswer&& answer) {
        // Each kind of answer fills its own fields; a later answer of the same kind replaces the
        // earlier one.
        if (const auto* pages = std::get_if<PagesAnswer>(&answer)) {
          page.seiten = pages->seiten;
        } else if (const auto* grid = std::get_if<PageAnswer>(&answer)) {
          page.seite = grid->seite;
          page.grid = QSize(grid->grid.width, grid->grid.height);
        } else if (const auto* drawn = std::get_if<PixelsAnswer>(&answer)) {
          page.pixels = ImageOf(*drawn);
        }
      });
  if (run.failure) return *run.failure;
  if (run.cancelled) return PdfFailure::Failed;
  // Only a document of several pages may come without a page.
  const bool whole = !page.pixels.isNull() && page.grid.isValid();
  // E.g. seite 0 of a one-page file without pixels is Failed, while seite 0 of a ten-page file
  // with only its page count comes back with no pixels.
  if (!whole && !(seite == 0 && page.seiten > 1)) return PdfFailure::Failed;
  return page;
}

std::shared_ptr<const PictureSource> PdfPageSource(std::string program,
                                                   std::string pdf, int seite,
                                                   QSize grid) {
  return std::make_shared<PageSource>(std::move(program), std::move(pdf), seite,
                                      grid);
}

// A drawing under way: its cancel flag and the thread it runs on, which
// never outlives the flag or the result it writes.
struct PdfPages::Run {
  CancelFlag cancel{false};
  std::thread thread;
};

PdfPages::PdfPages(std::string program, QObject* parent)
    : QObject(parent), program_(std::move(program)) {
  setObjectName("pdfPages");
}

PdfPages::~PdfPages() { Cancel(); }

void PdfPages::Cancel() {
  if (!running_) return;
  running_->cancel = true;
  // The program is ended within a look at the flag.
  if (running_->thread.joinable()) running_->thread.join();
  running_.reset();
}

void PdfPages::DrawInBackground(const std::string& pdf, int seite, QSize bound,
                                std::function<void(PageDrawing)> done) {
  // At most one run at a time: the one before is cancelled and joined first, and the thread keeps
  // its own share of the Run.
  Cancel();
  auto run = std::make_shared<Run>();
  running_ = run;
  QPointer<PdfPages> self(this);
  run->thread = std::thread([this, self, run, program = program_, pdf, seite,
                             bound, done = std::move(done)]() mutable {
    PageDrawing drawing = DrawPage(program, pdf, seite, bound, run->cancel);
    // A cancelled drawing is never handed over.
    if (run->cancel) return;
    QMetaObject::invokeMethod(
        this,
        [this, self, run, drawing = std::move(drawing),
         done = std::move(done)]() mutable {
          // Dropped when PdfPages is gone, or when Cancel or a later DrawInBackground has replaced
          // running_.
          if (!self || running_ != run) return;
          // The thread has posted its last step, so the join waits only for its return. running_
          // is cleared before done, so done sees Drawing() false and may start another drawing.
          run->thread.join();
          running_.reset();
          done(std::move(drawing));
        },
        Qt::QueuedConnection);
  });
}

void PdfPages::Hold(std::string pdf, PageDrawing drawing) {
  heldPdf_ = std::move(pdf);
  held_ = std::move(drawing);
}

std::optional<PageDrawing> PdfPages::TakeHeld(const std::string& pdf,
                                              int seite) {
  // Only for the same file. A drawn page must also be the page asked, while a held failure is
  // given for any page of that file.
  if (!held_ || pdf != heldPdf_) return std::nullopt;
  const auto* page = std::get_if<DrawnPage>(&*held_);
  if (page != nullptr && page->seite != seite) return std::nullopt;
  // Reset after the move, since a moved-from optional still holds a value; a drawing is taken only
  // once.
  std::optional<PageDrawing> taken = std::move(held_);
  held_.reset();
  return taken;
}

}  // namespace mnx
