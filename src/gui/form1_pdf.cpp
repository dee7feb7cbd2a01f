// The main window's pages of PDF files: a page is drawn in the background
// while the window goes on, and only the drawn page is loaded, so the load
// itself takes no longer than a picture's. A document of several pages
// asks which page first; Ctrl+PageUp and Ctrl+PageDown turn the page.
#include <QAction>
#include <QMenu>
#include <QProgressDialog>
#include <variant>

#include "documents/pdf_pages.h"
#include "documents/pdf_render_protocol.h"
#include "file_names.h"
#include "form1.h"
#include "i18n/pdf_messages.h"
#include "page_picker.h"
#include "pdf_page_drawer.h"
#include "picture_decoder.h"

namespace mnx {

namespace {

// A drawing that ends sooner shows no progress at all.
constexpr int kProgressAfterMs = 500;

QAction* AddPageEntry(QMenu* menu, const char* name, const QString& caption,
                      const QKeySequence& shortcut = {}) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setEnabled(false);
  return action;
}

}  // namespace

void Form1::BuildPdfMenus() {
  pdfPages_ = new PdfPages(PdfRendererPath(platform_.ProgramFolder()), this);
  Form1Menus& m = menus_;
  m.mnuDatei->addSeparator();
  m.mnuPreviousPage = AddPageEntry(m.mnuDatei, "mnuPreviousPage",
                                   "&Vorige Seite", QKeySequence("Ctrl+PgUp"));
  m.mnuNextPage = AddPageEntry(m.mnuDatei, "mnuNextPage", "&Nächste Seite",
                               QKeySequence("Ctrl+PgDown"));
  m.mnuChoosePage =
      AddPageEntry(m.mnuDatei, "mnuChoosePage", "Sei&te wählen...");
  connect(m.mnuPreviousPage, &QAction::triggered, this,
          [this] { TurnPage(-1); });
  connect(m.mnuNextPage, &QAction::triggered, this, [this] { TurnPage(+1); });
  connect(m.mnuChoosePage, &QAction::triggered, this, &Form1::ChoosePage);
}

void Form1::DrawPdfPage(const std::string& path, const PdfPageRef& page,
                        bool discarded) {
  const auto text = [this](const Message& message) {
    return QString::fromStdString(MessageText(s_.sprache, message));
  };
  // One drawing at a time: a new one takes the place of one under way.
  delete findChild<QProgressDialog*>("pdfProgress");
  auto* progress =
      new QProgressDialog(text(kDrawingPage), text(kCancelButton), 0, 0, this);
  progress->setObjectName("pdfProgress");
  progress->setWindowModality(Qt::NonModal);
  progress->setMinimumDuration(kProgressAfterMs);
  progress->setAutoReset(false);
  connect(progress, &QProgressDialog::canceled, this, [this, progress] {
    pdfPages_->Cancel();
    progress->deleteLater();
  });
  pdfPages_->DrawInBackground(
      page.pdf, page.seite, ScreenPixelBound(),
      [this, path, page, progress, discarded](PageDrawing drawing) {
        delete progress;
        if (const PdfFailure* failure = std::get_if<PdfFailure>(&drawing)) {
          platform_.ShowMessage(
              PdfFailureText(s_.sprache, *failure, page.pdf, page.seite),
              "Mensurix", MessageIcon::Warning);
          return;
        }
        const DrawnPage& drawn = std::get<DrawnPage>(drawing);
        if (drawn.pixels.isNull()) {
          const int chosen = PickPage(page.pdf, drawn.seiten, 1);
          if (chosen > 0) DrawPdfPage(path, {page.pdf, chosen}, discarded);
          return;
        }
        const int seite = drawn.seite;
        pdfPages_->Hold(page.pdf, std::move(drawing));
        // The PDF opened itself opens the page chosen; a project opens as
        // it names its page.
        const Opened opened = Load([this, &path, &page, seite] {
          return path == page.pdf
                     ? PdfSeiteLaden(s_, platform_, page.pdf, seite)
                     : BildOderMNXLaden(s_, platform_, path);
        });
        // A page drawn for a load that did not take it is not kept.
        pdfPages_->TakeHeld(page.pdf, seite);
        // What the user chose to discard is answered for: only later
        // changes ask.
        if (opened != Opened::Nothing && discarded) {
          savedWork_.Take(s_);
          Refresh();
        }
      });
}

int Form1::PickPage(const std::string& pdf, int seiten, int current) {
  const QString title =
      QString::fromStdString(MessageText(s_.sprache, kChoosePage)) + " - " +
      ShownFileName(pdf);
  PagePicker picker(pdfPages_->program(), pdf, seiten, current, title, this);
  picker.exec();
  return picker.Chosen();
}

void Form1::TurnPage(int step) {
  const std::optional<int> seite =
      TurnedPage(s_.picture.seite, s_.picture.seiten, step);
  if (seite && !loading_) OpenOtherPage(*seite);
}

void Form1::ChoosePage() {
  if (s_.picture.seiten < 2 || loading_) return;
  const int chosen =
      PickPage(s_.picture.lblpfad, s_.picture.seiten, s_.picture.seite);
  if (chosen != 0 && chosen != s_.picture.seite) OpenOtherPage(chosen);
}

void Form1::OpenOtherPage(int seite) {
  const std::string pdf = s_.picture.lblpfad;
  const WorkAnswer answer =
      AskAboutUnsavedWork(QuestionBeforeOpening(s_, savedWork_, pdf));
  if (answer == WorkAnswer::Stay) return;
  DrawPdfPage(pdf, {pdf, seite}, answer == WorkAnswer::Discarded);
}

void Form1::ShowPageEntries() {
  const PictureState& p = s_.picture;
  menus_.mnuPreviousPage->setEnabled(
      TurnedPage(p.seite, p.seiten, -1).has_value());
  menus_.mnuNextPage->setEnabled(TurnedPage(p.seite, p.seiten, +1).has_value());
  menus_.mnuChoosePage->setEnabled(p.seite > 0 && p.seiten > 1);
}

QString Form1::PathCaption() const {
  QString caption = ShownFileName(s_.picture.lblpfad);
  if (s_.picture.seite > 0) {
    caption +=
        QString("  -  %1 %2 / %3")
            .arg(QString::fromStdString(MessageText(s_.sprache, kPageOf)))
            .arg(s_.picture.seite)
            .arg(s_.picture.seiten);
  }
  return caption;
}

}  // namespace mnx
