// mensurix-pdf-render: draws pages of a PDF file for the Mensurix window,
// which starts it anew for each request and reads its answer from the
// standard output (documents/pdf_render_protocol.h). It keeps itself within
// a memory and processor bound and gives up on a page that takes too long,
// so a hostile file costs the window nothing but a message.
#include <poppler-qt6.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <chrono>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "documents/file_io.h"
#include "documents/pdf_pages.h"
#include "documents/pdf_render_protocol.h"

namespace {

using namespace mnx;
using Clock = std::chrono::steady_clock;

// Room for the libraries and a page drawn at the size of the largest
// screens several times over; a decompression bomb or a page that claims
// gigapixels ends here.
constexpr rlim_t kAddressSpaceBytes = rlim_t{1536} << 20;
// A backstop should the window not end a run that has gone on too long.
constexpr rlim_t kProcessorSeconds = 120;
constexpr auto kPageTime = std::chrono::seconds(20);
constexpr auto kThumbnailTime = std::chrono::seconds(3);

// AddressSanitizer reserves terabytes of address space for its shadow
// memory before main, so under it the limit would refuse every allocation:
// a sanitizer build (tests only) draws without it, under the deadline and
// the processor limit alone.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceLimit = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSpaceLimit = false;
#else
constexpr bool kAddressSpaceLimit = true;
#endif
#else
constexpr bool kAddressSpaceLimit = true;
#endif

void LimitMyself() {
  // Ends with the window that started it.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (kAddressSpaceLimit) {
    const rlimit memory{kAddressSpaceBytes, kAddressSpaceBytes};
    ::setrlimit(RLIMIT_AS, &memory);
  }
  const rlimit processor{kProcessorSeconds, kProcessorSeconds};
  ::setrlimit(RLIMIT_CPU, &processor);
  const rlimit noCoreFile{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCoreFile);
}

// False once the window stopped listening.
bool Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool Answer(const RenderAnswer& answer) { return Write(AnswerLine(answer)); }

bool Fail(PdfFailure failure) { return Answer(FailedAnswer{failure}); }

bool SendPixels(int seite, const QImage& drawn) {
  const QImage pixels = drawn.convertToFormat(QImage::Format_RGB32);
  if (!Write(PixelsLine(seite, {pixels.width(), pixels.height()}))) {
    return false;
  }
  const std::size_t row = std::size_t(pixels.width()) * 4;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* line = reinterpret_cast<const char*>(pixels.constScanLine(y));
    if (!Write(std::string_view(line, row))) return false;
  }
  return true;
}

bool PastDeadline(const QVariant& deadline) {
  return Clock::now().time_since_epoch().count() > deadline.toLongLong();
}

// Draws part of page at xres and yres pixels per inch; a null image when
// drawing failed, and tooSlow set when it was given up at the deadline.
QImage Draw(const Poppler::Page& page, double xres, double yres,
            const PixelRect& part, Clock::duration time, bool& tooSlow) {
  const Clock::time_point deadline = Clock::now() + time;
  QImage drawn = page.renderToImage(
      xres, yres, part.left, part.top, part.width, part.height,
      Poppler::Page::Rotate0, nullptr, nullptr, PastDeadline,
      QVariant(qlonglong(deadline.time_since_epoch().count())));
  // A drawing given up still returns what it had drawn.
  tooSlow = Clock::now() > deadline;
  return tooSlow ? QImage() : drawn;
}

struct OpenPage {
  std::unique_ptr<Poppler::Page> page;
  QSizeF points;
  PixelSize grid;
};

// Page seite of doc with its pixel grid; nothing for a page that cannot be
// read or has no size.
std::optional<OpenPage> PageOf(const Poppler::Document& doc, int seite) {
  std::unique_ptr<Poppler::Page> page = doc.page(seite - 1);
  if (!page) return std::nullopt;
  const QSizeF points = page->pageSizeF();
  const std::optional<PixelSize> grid =
      PagePixelSize(points.width(), points.height());
  if (!grid) return std::nullopt;
  return OpenPage{std::move(page), points, *grid};
}

// The whole page fitted into bound, as the answer's pixels.
bool SendWholePage(const OpenPage& p, int seite, PixelSize bound,
                   Clock::duration time, bool reportFailure) {
  const PixelSize out = FittedInto(p.grid, bound);
  bool tooSlow = false;
  const QImage drawn = Draw(*p.page, 72.0 * out.width / p.points.width(),
                            72.0 * out.height / p.points.height(),
                            {0, 0, out.width, out.height}, time, tooSlow);
  if (drawn.isNull()) {
    return !reportFailure ||
           Fail(tooSlow ? PdfFailure::TooSlow : PdfFailure::Failed);
  }
  return SendPixels(seite, drawn);
}

int Run(const RenderRequest& r) {
  const int fd = OpenRegularFileForReading(r.pdf);
  if (fd < 0) return Fail(PdfFailure::Unreadable) ? 0 : 1;
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return Fail(PdfFailure::Unreadable) ? 0 : 1;
  }
  // The document reads from the file as it goes, so the file outlives it.
  const std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(&file);
  if (!doc) return Fail(PdfFailure::Unreadable) ? 0 : 1;
  if (doc->isLocked()) return Fail(PdfFailure::Locked) ? 0 : 1;
  doc->setRenderBackend(Poppler::Document::SplashBackend);
  doc->setRenderHint(Poppler::Document::Antialiasing);
  doc->setRenderHint(Poppler::Document::TextAntialiasing);
  doc->setPaperColor(Qt::white);

  const int seiten = doc->numPages();
  if (!Answer(PagesAnswer{std::max(seiten, 0)})) return 1;
  if (seiten <= 0) return Fail(PdfFailure::NoPages) ? 0 : 1;
  int seite = r.seite;
  if (r.kind == RenderRequest::Kind::Page && seite == 0) {
    if (seiten != 1) return 0;  // the user picks one
    seite = 1;
  }
  if (seite > seiten) return Fail(PdfFailure::NoSuchPage) ? 0 : 1;

  if (r.kind == RenderRequest::Kind::Thumbnails) {
    for (; seite <= seiten; ++seite) {
      const std::optional<OpenPage> p = PageOf(*doc, seite);
      if (!p) continue;
      if (!Answer(PageAnswer{seite, p->grid}) ||
          !SendWholePage(*p, seite, r.size, kThumbnailTime, false)) {
        return 1;
      }
    }
    return 0;
  }

  const std::optional<OpenPage> p = PageOf(*doc, seite);
  if (!p) return Fail(PdfFailure::Unreadable) ? 0 : 1;
  if (!Answer(PageAnswer{seite, p->grid})) return 1;
  if (r.kind == RenderRequest::Kind::Page) {
    return SendWholePage(*p, seite, r.size, kPageTime, true) ? 0 : 1;
  }
  const PixelRect& part = r.region;
  if (part.left + std::int64_t(part.width) > p->grid.width ||
      part.top + std::int64_t(part.height) > p->grid.height) {
    return Fail(PdfFailure::Failed) ? 0 : 1;
  }
  // The grid's pixels per point, times the part's enlargement.
  const double sx = double(r.size.width) / part.width;
  const double sy = double(r.size.height) / part.height;
  bool tooSlow = false;
  const QImage drawn =
      Draw(*p->page, 72.0 * p->grid.width / p->points.width() * sx,
           72.0 * p->grid.height / p->points.height() * sy,
           {int(std::lround(part.left * sx)), int(std::lround(part.top * sy)),
            r.size.width, r.size.height},
           kPageTime, tooSlow);
  if (drawn.isNull()) {
    return Fail(tooSlow ? PdfFailure::TooSlow : PdfFailure::Failed) ? 0 : 1;
  }
  return SendPixels(seite, drawn) ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  LimitMyself();
  // A window that stopped listening ends the run, it does not kill it.
  ::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const std::optional<RenderRequest> request = ReadRenderArguments(args);
  if (!request) return 2;
  Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {},
                                 QVariant());
  return Run(*request);
}
