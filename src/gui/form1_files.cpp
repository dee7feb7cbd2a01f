// The main window's ways in for pictures and projects, and the save command.
#include <QAction>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

#include "app/screen_fit.h"
#include "dialog_filter.h"
#include "documents/dispatch.h"
#include "documents/project_io.h"
#include "form1.h"
#include "picture_view.h"
#include "qt_platform.h"
#include "settings_window.h"
#include "text_sync.h"

namespace mnx {

namespace {

constexpr const char* kOpenFilter =
    "Pictures|*.bmp;*.jpg;*.gif;*.mnx|all Files |*.*|";

}  // namespace

void Form1::ConnectFileEvents() {
  connect(findChild<QAction*>("mnuSaveSettings"), &QAction::triggered, this,
          [this] {
            SyncListFromWidget();
            ProjektSpeichern(s_, *platform_);
          });
  connect(findChild<QAction*>("mnuLoadSettings"), &QAction::triggered, this,
          [this] {
            const QString path = QFileDialog::getOpenFileName(
                this, QString(), QString(), ToQtFilter(kOpenFilter));
            if (!path.isEmpty()) Open(path);
          });
  connect(imgBild_, &PictureView::fileDropped, this, [this](QString path) {
    s_.picture.lblpfad = path.toStdString();
    Open(path);
  });
}

void Form1::Open(const QString& path) {
  SyncListFromWidget();
  const std::string listBefore = s_.list.txtErg;
  BildOderMNXLaden(s_, *platform_, path.toStdString());
  ApplyWindowGeometry();
  SetTextIfChanged(lblpfad_, s_.picture.lblpfad);
  // A picture alone leaves the list; rebuilding a long one would be wasted.
  if (s_.list.txtErg != listBefore) ShowList();
  ShowStatistics();
  RefreshAll();
  frmSettings_->Refresh();
}

void Form1::ApplyWindowGeometry() {
  switch (s_.window.windowState) {
    case 1:
      showMinimized();
      return;
    case 2:
      showMaximized();
      return;
    default:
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
  const QRect outer = twips_.ToPixels(FitOntoScreens(s_.window.outer, screens));
  // The frame's own size comes on top of the client area.
  const QSize frame = frameGeometry().size() - size();
  resize(outer.size() - frame);
  move(outer.topLeft());
}

}  // namespace mnx
