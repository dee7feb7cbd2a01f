/*
 * Shows one item per page with a blank icon, then starts one thread that runs the drawing program
 * for thumbnails. Each pixel answer becomes a square image on that thread and is posted to the
 * dialog's thread, where Arrived sets it as its page's icon. The destructor cancels and joins that
 * thread, and Chosen reads the dialog's result.
 */
#include "page_picker.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QListWidget>
#include <QMetaObject>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>
#include <cstring>
#include <thread>

#include "documents/pdf_render_protocol.h"
#include "pdf_renderer_run.h"

namespace mnx {

namespace {

// All small pictures together may take this long; a page that takes long
// is given up by the drawing program itself.
constexpr std::chrono::milliseconds kThumbnailsTimeLimit{120'000};

// Made on the drawing thread, where only images may be painted.
QImage Thumbnail(const PixelsAnswer& answer) {
  QImage image(answer.size.width, answer.size.height, QImage::Format_RGB32);
  const std::size_t row = std::size_t(answer.size.width) * 4;
  for (int y = 0; y < image.height(); ++y) {
    // The answer's bytes are rows of width × 4 bytes back to back, copied row by row into the
    // image.
    std::memcpy(image.scanLine(y), answer.bytes.data() + row * y, row);
  }
  // Centred on a square, so the pages line up whatever their shape.
  const int side = PagePicker::kThumbnailSide;
  QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
  square.fill(Qt::transparent);
  QPainter painter(&square);
  // E.g. a page of 96 × 68 is drawn at (0, 14).
  painter.drawImage((side - image.width()) / 2, (side - image.height()) / 2,
                    image);
  painter.setPen(Qt::gray);
  painter.drawRect((side - image.width()) / 2, (side - image.height()) / 2,
                   image.width() - 1, image.height() - 1);
  return square;
}

}  // namespace

// Held on the heap because the thread keeps a raw pointer to it; the destructor joins the thread
// before this is freed.
struct PagePicker::Drawing {
  CancelFlag cancel{false};
  std::thread thread;
};

PagePicker::PagePicker(const std::string& program, const std::string& pdf,
                       int seiten, int current, const QString& title,
                       QWidget* parent)
    : QDialog(parent), drawing_(std::make_unique<Drawing>()) {
  setObjectName("pagePicker");
  setWindowTitle(title);
  pages_ = new QListWidget(this);
  pages_->setObjectName("pages");
  pages_->setViewMode(QListView::IconMode);
  pages_->setIconSize(QSize(kThumbnailSide, kThumbnailSide));
  pages_->setResizeMode(QListView::Adjust);
  pages_->setMovement(QListView::Static);
  pages_->setUniformItemSizes(true);
  pages_->setSpacing(6);
  QPixmap blank(kThumbnailSide, kThumbnailSide);
  blank.fill(Qt::transparent);
  for (int seite = 1; seite <= seiten; ++seite) {
    auto* item = new QListWidgetItem(QIcon(blank), QString::number(seite));
    item->setTextAlignment(Qt::AlignHCenter);
    pages_->addItem(item);
  }
  // current counts from 1 and is clamped into 1..seiten; with no pages, row 0 is asked.
  pages_->setCurrentRow(std::clamp(current, 1, std::max(seiten, 1)) - 1);
  auto* buttons =
      new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(pages_, &QListWidget::itemActivated, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addWidget(buttons);
  resize(6 * (kThumbnailSide + 24), 3 * (kThumbnailSide + 40));

  RenderRequest request;
  request.kind = RenderRequest::Kind::Thumbnails;
  request.pdf = pdf;
  request.seite = 1;
  request.size = {kThumbnailSide, kThumbnailSide};
  QPointer<PagePicker> self(this);
  Drawing* drawing = drawing_.get();
  drawing->thread = std::thread([self, drawing, program, request] {
    int drawn = 0;
    RunPdfRenderer(
        program, request, drawing->cancel, kThumbnailsTimeLimit,
        std::size_t(kThumbnailSide) * kThumbnailSide * 4,
        [&](RenderAnswer&& answer) {
          const auto* pixels = std::get_if<PixelsAnswer>(&answer);
          if (pixels == nullptr) return;
          // The kMaxThumbnails-th answer is still posted; the cancel flag is set after it so that
          // the run ends.
          if (++drawn >= kMaxThumbnails) drawing->cancel = true;
          QMetaObject::invokeMethod(
              self.data(),
              [self, seite = pixels->seite, image = Thumbnail(*pixels)] {
                if (self) self->Arrived(seite, image);
              },
              Qt::QueuedConnection);
        });
  });
}

PagePicker::~PagePicker() {
  // Blocks until the drawing run returns, so the thread never touches a freed Drawing.
  drawing_->cancel = true;
  if (drawing_->thread.joinable()) drawing_->thread.join();
}

void PagePicker::Arrived(int seite, const QImage& pixels) {
  // A page number with no item is ignored.
  if (QListWidgetItem* item = pages_->item(seite - 1)) {
    item->setIcon(QIcon(QPixmap::fromImage(pixels)));
  }
}

int PagePicker::Chosen() const {
  // 0 after Cancel or Esc, or when no row is current.
  if (result() != QDialog::Accepted || pages_->currentRow() < 0) return 0;
  return pages_->currentRow() + 1;
}

}  // namespace mnx
