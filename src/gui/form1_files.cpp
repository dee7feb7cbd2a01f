// The main window's ways in for pictures and projects, and the save command.
#include <QAction>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>

#include "app/screen_fit.h"
#include "dialog_filter.h"
#include "documents/dispatch.h"
#include "documents/project_io.h"
#include "form1.h"
#include "picture_view.h"

namespace mnx {

namespace {

constexpr const char* kOpenFilter =
    "Pictures|*.bmp;*.jpg;*.gif;*.mnx|all Files |*.*|";

}  // namespace

void Form1::ConnectFileEvents() {
  connect(menus_.mnuSaveSettings, &QAction::triggered, this,
          [this] { ProjektSpeichern(s_, platform_); });
  connect(menus_.mnuLoadSettings, &QAction::triggered, this, [this] {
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
  BildOderMNXLaden(s_, platform_, path.toStdString());
  ApplyWindowGeometry();
  Refresh();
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
  const QRect outer = twips_.ToPixels(FitOntoScreens(s_.window.outer, screens));
  // The frame's own size comes on top of the client area.
  const QSize frame = frameGeometry().size() - size();
  resize(outer.size() - frame);
  move(outer.topLeft());
}

}  // namespace mnx
