/*
 * Carries out the platform's requests with Qt: clipboard text and bitmaps, the screen pointer,
 * plain-text message boxes, the locale's decimal separator, opening documents, and loading
 * pictures and PDF pages into the attached picture area. Picture loads go through Decode, which
 * takes the picture read ahead on a worker thread when it names the same path. PDF pages come from
 * the window's PdfPages: either a page it drew ahead, or one drawn now on a thread while
 * ProcessEvents keeps paints running. AttachTo must come before any load or paste, since those use
 * pictureView_ directly.
 */
#include "qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

#include "pdf_page_drawer.h"
#include "picture_view.h"
#include "shell_places.h"

namespace mnx {

namespace {

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void QtPlatform::SetClipboardText(const std::string& text) {
  QApplication::clipboard()->setText(ToQt(text));
}

bool QtPlatform::ClipboardHasBitmap() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data != nullptr && data->hasImage();
}

void QtPlatform::PasteClipboardBitmap() {
  const QImage image = QApplication::clipboard()->image();
  // A null image leaves the picture shown as it was.
  if (!image.isNull()) pictureView_->SetPicture(image);
}

PixelPoint QtPlatform::CursorPos() {
  const QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

void QtPlatform::SetCursorPos(PixelPoint p) { QCursor::setPos(p.x, p.y); }

void QtPlatform::ShowMessage(const std::string& text,
                             const std::string& caption, MessageIcon icon) {
  const QMessageBox::Icon qtIcon =
      icon == MessageIcon::Critical  ? QMessageBox::Critical
      : icon == MessageIcon::Warning ? QMessageBox::Warning
                                     : QMessageBox::Information;
  // Texts may come from the language file: shown as written, never as
  // markup.
  QString shown = ToQt(text);
  // Windows line ends become plain newlines before the text goes into the box.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(qtIcon, ToQt(caption), shown, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void QtPlatform::ProcessEvents() {
  // Called in the middle of a load: paints and timers run, the user's input
  // waits until the state is whole again.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::optional<PixelSize> QtPlatform::LoadPicture(const std::string& path) {
  // An empty path clears the picture area and reports an empty size; nullopt is kept for a file
  // that could not be decoded.
  if (path.empty()) {
    pictureView_->SetPicture(QImage());
    return PixelSize{};
  }
  std::optional<DecodedPicture> picture = Decode(path);
  if (!picture) return std::nullopt;
  // The size is read before the picture is moved into the view.
  const PixelSize size{picture->fullSize.width(), picture->fullSize.height()};
  pictureView_->SetPicture(std::move(*picture), path);
  return size;
}

std::variant<PdfPageShown, PdfFailure> QtPlatform::LoadPdfPage(
    const std::string& path, int seite) {
  // The window's PDF pages, which hold a page drawn ahead.
  PdfPages* pages = pictureView_->window()->findChild<PdfPages*>("pdfPages");
  if (pages == nullptr) return PdfFailure::NoRenderer;
  std::optional<PageDrawing> drawing = pages->TakeHeld(path, seite);
  if (!drawing) {
    // never is never set, so the draw runs to its end. The lambda captures by reference, which
    // holds because the loop below does not leave until the future is ready.
    const CancelFlag never{false};
    std::future<PageDrawing> drawn =
        std::async(std::launch::async,
                   [&, program = pages->program(), bound = ScreenPixelBound()] {
                     return DrawPage(program, path, seite, bound, never);
                   });
    // Polling every 20 ms lets paints and timers run while the page draws; user input stays
    // queued.
    while (drawn.wait_for(std::chrono::milliseconds(20)) !=
           std::future_status::ready) {
      ProcessEvents();
    }
    drawing = drawn.get();
  }
  if (const PdfFailure* failure = std::get_if<PdfFailure>(&*drawing)) {
    return *failure;
  }
  DrawnPage& page = std::get<DrawnPage>(*drawing);
  if (page.pixels.isNull()) return PdfFailure::Failed;
  const PdfPageShown shown{{page.grid.width(), page.grid.height()},
                           page.seiten};
  // Drawn at the pixels a screen can show; a zoom or a trace has the page
  // drawn again at the detail it needs.
  const QSize grid = page.grid;
  // The view gets the drawn pixels together with a PdfPageSource for the same page at the grid's
  // size, which a zoom reads finer detail from.
  pictureView_->SetPicture(DecodedPicture{std::move(page.pixels), grid},
                           PdfPageSource(pages->program(), path, seite, grid));
  return shown;
}

QtPlatform::QtPlatform() {
  ReadLocale();
  UsePictureAllocationLimit();
}

void QtPlatform::ReadAhead(const std::string& path) {
  // The path is kept so that Decode can tell whether the finished read is the one it wants.
  readAheadPath_ = path;
  // Taking the place of an earlier one waits for that.
  readAhead_ =
      std::async(std::launch::async, [path, bound = ScreenPixelBound()] {
        return DecodePicture(path, bound, Reduction::Native);
      });
}

std::optional<DecodedPicture> QtPlatform::Decode(const std::string& path) {
  // A pending read-ahead is always waited for and consumed, even for another path, so no earlier
  // decode is left running. Only a matching path reuses its result, which is nullopt when that
  // decode failed.
  if (readAhead_.valid()) {
    std::optional<DecodedPicture> ahead = readAhead_.get();
    if (path == readAheadPath_) return ahead;
  }
  return DecodePicture(path, ScreenPixelBound(), Reduction::Native);
}

void QtPlatform::AttachTo(PictureView* pictureView) {
  pictureView_ = pictureView;
  // Filtering the window's events lets its locale changes reach eventFilter.
  pictureView->window()->installEventFilter(this);
}

bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange) ReadLocale();
  // The base result is returned, so the event still goes on to the window.
  return QObject::eventFilter(watched, event);
}

void QtPlatform::ReadLocale() {
  // Only a comma is kept as such; any other decimal point the locale gives is reported as '.'.
  decimalSeparator_ =
      QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

char QtPlatform::DecimalSeparator() { return decimalSeparator_; }

bool QtPlatform::OpenDocument(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(path)));
}

std::string QtPlatform::ProgramFolder() { return mnx::ProgramFolder(); }

std::string QtPlatform::UserConfigFolder() { return mnx::UserConfigFolder(); }

}  // namespace mnx
