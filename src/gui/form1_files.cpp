// The main window's ways in for pictures and projects, the save command and
// the question before closing.
#include <QAction>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "app/screen_fit.h"
#include "dialog_filter.h"
#include "documents/dispatch.h"
#include "documents/project_io.h"
#include "drop_guard.h"
#include "file_names.h"
#include "form1.h"
#include "i18n/language_choice.h"
#include "i18n/message_keys.h"
#include "input_blocker.h"
#include "picture_view.h"

namespace mnx {

void Form1::ConnectFileEvents() {
  connect(menus_.mnuSaveSettings, &QAction::triggered, this,
          [this] { SaveProject(); });
  connect(menus_.mnuLoadSettings, &QAction::triggered, this, [this] {
    if (loading_) return;
    const QString filter =
        ToQtFilter(OpenFilter(QImageReader::supportedImageFormats() << "pdf"));
    const QString path =
        QFileDialog::getOpenFileName(this, QString(), QString(), filter);
    if (!path.isEmpty()) Open(path);
  });
  connect(imgBild_, &PictureView::fileDropped, this,
          [this](const std::string& path) { Open(path); });
  // Only the picture takes files; a file's address must not become text in
  // a box, and from there part of the project.
  new FileDropGuard(this, imgBild_);
}

void Form1::Open(const QString& path) { Open(FileNameBytes(path)); }

void Form1::Open(const std::string& path) {
  // A load lets waiting events run; one of them may be another open.
  if (loading_ || OpenPdfPage(path)) return;
  Load([this, &path] { return BildOderMNXLaden(s_, platform_, path); });
}

void Form1::Load(const std::function<Opened()>& open) {
  if (loading_) return;
  const WindowGeometry before = s_.window;
  Opened opened = Opened::Nothing;
  {
    loading_ = true;
    const UserInputBlocker noInput;
    opened = open();
    loading_ = false;
  }
  ShowPageEntries();
  if (opened == Opened::Nothing) return;
  if (opened == Opened::Project) savedWork_.Take(s_);
  if (s_.window.outer != before.outer ||
      s_.window.windowState != before.windowState) {
    ApplyWindowGeometry();
  }
  Refresh();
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
  const CloseQuestion question = FrageBeimSchließen(s_, savedWork_);
  if (question == CloseQuestion::None) return true;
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
  if (box.clickedButton() == discard) return true;
  return save != nullptr && box.clickedButton() == save && SaveProject();
}

void Form1::ApplyWindowGeometry() {
  switch (s_.window.windowState) {
    case WindowState::Minimised:
      showMinimized();
      return;
    case WindowState::Maximised:
      showMaximized();
      return;
    case WindowState::Normal:
      if (isMinimized() || isMaximized()) showNormal();
  }
  std::vector<Rect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect a = screen->availableGeometry();
    screens.push_back({float(twips_.FromPixels(a.x())),
                       float(twips_.FromPixels(a.y())),
                       float(twips_.FromPixels(a.width())),
                       float(twips_.FromPixels(a.height()))});
  }
  // The state follows the place and size the screens allow, so the window's
  // answer to it is no change of the user's.
  const Rect fitted = FitOntoScreens(s_.window.outer, screens);
  if (!(fitted == s_.window.outer)) {
    s_.window.outer = fitted;
    Form_Resize(s_);
  }
  const QRect outer = twips_.ToPixels(fitted);
  // The frame's own size comes on top of the client area.
  const QSize frame = frameGeometry().size() - size();
  askedClientSize_ = outer.size() - frame;
  resize(askedClientSize_);
  move(outer.topLeft());
}

}  // namespace mnx
