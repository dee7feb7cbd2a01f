// The main window's ways in for pictures and projects, the save command and
// the question about unsaved work before it is closed or replaced.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>

#include "dialog_filter.h"
#include "documents/dispatch.h"
#include "documents/picture_loading.h"
#include "documents/project_io.h"
#include "drop_guard.h"
#include "file_names.h"
#include "form1.h"
#include "i18n/language_choice.h"
#include "i18n/message_keys.h"
#include "input_blocker.h"
#include "picture_view.h"
#include "view_preferences.h"

namespace mnx {

void Form1::ConnectFileEvents() {
  connect(menus_.mnuSaveSettings, &QAction::triggered, this,
          [this] { SaveProject(); });
  connect(menus_.mnuLoadSettings, &QAction::triggered, this,
          &Form1::mnuLoadSettings_Click);
  connect(imgBild_, &PictureView::fileDropped, this,
          [this](const std::string& path) { OpenInstead(path); });
  connect(menus_.mnuBildVonClipb, &QAction::triggered, this, [this] {
    ReplaceAfterAsking(QuestionBeforePasting(s_, savedWork_, platform_),
                       [this] {
                         BildAusClipboardEinfügen(platform_);
                         return true;
                       });
  });
  // Only the picture takes files; a file's address must not become text in
  // a box, and from there part of the project.
  new FileDropGuard(this, imgBild_);
}

void Form1::mnuLoadSettings_Click() {
  if (loading_) return;
  const QString filter =
      ToQtFilter(OpenFilter(QImageReader::supportedImageFormats() << "pdf"));
  const QString start = QFile::decodeName(QByteArray::fromStdString(
      OpenDialogFolder(s_.picture.lblpfad, FileNameBytes(LoadLastOpenFolder()),
                       FileNameBytes(QDir::homePath()))));
  const QString path =
      QFileDialog::getOpenFileName(this, QString(), start, filter);
  if (path.isEmpty()) return;
  SaveLastOpenFolder(QFileInfo(path).absolutePath());
  OpenInstead(FileNameBytes(path));
}

void Form1::OpenInstead(const std::string& path) {
  if (loading_) return;
  const CloseQuestion question = QuestionBeforeOpening(s_, savedWork_, path);
  if (const std::optional<PdfPageRef> page = PdfPageOpenedBy(path)) {
    // A page opens once drawn; the answer waits for it.
    const WorkAnswer answer = AskAboutUnsavedWork(question);
    if (answer != WorkAnswer::Stay) {
      DrawPdfPage(path, *page, answer == WorkAnswer::Discarded);
    }
    return;
  }
  ReplaceAfterAsking(question,
                     [this, &path] { return Open(path) != Opened::Nothing; });
}

void Form1::ReplaceAfterAsking(CloseQuestion question,
                               const std::function<bool()>& replace) {
  const WorkAnswer answer = AskAboutUnsavedWork(question);
  if (answer == WorkAnswer::Stay) return;
  // What the user chose to discard is answered for: only later changes ask.
  if (replace() && answer == WorkAnswer::Discarded) savedWork_.Take(s_);
  Refresh();
}

Opened Form1::Open(const QString& path) { return Open(FileNameBytes(path)); }

Opened Form1::Open(const std::string& path) {
  // A load lets waiting events run; one of them may be another open.
  if (loading_) return Opened::Nothing;
  if (const std::optional<PdfPageRef> page = PdfPageOpenedBy(path)) {
    DrawPdfPage(path, *page, false);
    return Opened::Nothing;
  }
  return Load([this, &path] { return BildOderMNXLaden(s_, platform_, path); });
}

Opened Form1::Load(const std::function<Opened()>& open) {
  if (loading_) return Opened::Nothing;
  const WindowGeometry before = s_.window;
  Opened opened = Opened::Nothing;
  {
    loading_ = true;
    const UserInputBlocker noInput;
    opened = open();
    loading_ = false;
  }
  ShowPageEntries();
  if (opened == Opened::Nothing) return opened;
  if (s_.window.outer != before.outer ||
      s_.window.windowState != before.windowState) {
    ApplyWindowGeometry();
  }
  // The project as the screen shows it matches its file.
  if (opened == Opened::Project) savedWork_.Take(s_);
  Refresh();
  return opened;
}

bool Form1::SaveProject() {
  // During a load the list may still be the old project's while the path
  // already names the new one.
  if (loading_) return false;
  if (!ProjektSpeichern(s_, platform_)) return false;
  savedWork_.Take(s_);
  return true;
}

bool Form1::MayClose() {
  return AskAboutUnsavedWork(FrageBeimSchließen(s_, savedWork_)) !=
         WorkAnswer::Stay;
}

Form1::WorkAnswer Form1::AskAboutUnsavedWork(CloseQuestion question) {
  if (question == CloseQuestion::None) return WorkAnswer::Go;
  const auto text = [this](const Message& message) {
    return QString::fromStdString(MessageText(s_.sprache, message));
  };
  QMessageBox box(QMessageBox::Question, windowTitle(), text(kSaveQuestion),
                  QMessageBox::NoButton, this);
  QPushButton* save = nullptr;
  if (question == CloseQuestion::SaveDiscardCancel) {
    save = box.addButton(text(kSaveButton), QMessageBox::AcceptRole);
  }
  QPushButton* discard =
      box.addButton(text(kDiscardButton), QMessageBox::DestructiveRole);
  QPushButton* cancel =
      box.addButton(text(kCancelButton), QMessageBox::RejectRole);
  box.setDefaultButton(save != nullptr ? save : cancel);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == discard) return WorkAnswer::Discarded;
  if (save != nullptr && box.clickedButton() == save && SaveProject()) {
    return WorkAnswer::Go;
  }
  return WorkAnswer::Stay;
}

}  // namespace mnx
