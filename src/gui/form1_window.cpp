// The main window's place, size and state: what the program asks of the
// window system, and what a new size does to the layout and the bars.
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include "app/screen_fit.h"
#include "form1.h"
#include "window_request.h"

namespace mnx {

void Form1::PlaceWindow() {
  const Rect& outer = s_.window.outer;
  move(twips_.ToPixels(outer.left), twips_.ToPixels(outer.top));
  resize(twips_.ToPixels(outer.width), twips_.ToPixels(outer.height));
}

void Form1::ApplyWindowGeometry() {
  std::vector<Rect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect a = screen->availableGeometry();
    screens.push_back({float(twips_.FromPixels(a.x())),
                       float(twips_.FromPixels(a.y())),
                       float(twips_.FromPixels(a.width())),
                       float(twips_.FromPixels(a.height()))});
  }
  // The state follows the place and size the screens allow, so the
  // window's answer to it is no change of the user's.
  FitWindowOntoScreens(s_, screens);
  request_->Ask(twips_.ToPixels(s_.window.outer), s_.window.windowState);
}

void Form1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const QSize outer = frameGeometry().size();
  s_.window.outer.width = static_cast<float>(twips_.FromPixels(outer.width()));
  s_.window.outer.height =
      static_cast<float>(twips_.FromPixels(outer.height()));
  // The window system answering a geometry the program asked for (at
  // start-up, for a picture, for a restored project) moves no bar, nor does
  // a size that arrives in the middle of a load: a restored project's bars
  // stay where its file puts them. Any other new size is the user's or the
  // window system's own, and the bars follow the picture area, so a
  // calibration stays on the same picture features.
  if (barsPlaced_ && !loading_ && !request_->InFlight()) {
    // No work of the user's changes, so work that was saved stays saved.
    const bool saved = !savedWork_.ChangedIn(s_);
    LayOutKeepingBarsOnThePicture(s_);
    if (saved) savedWork_.Take(s_);
  } else {
    Form_Resize(s_);
  }
  Refresh();
  request_->Answered();
}

void Form1::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  const QRect outer = frameGeometry();
  s_.window.outer.left = static_cast<float>(twips_.FromPixels(outer.left()));
  s_.window.outer.top = static_cast<float>(twips_.FromPixels(outer.top()));
  request_->Answered();
}

void Form1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The core knows whether the window is maximised or minimised: a picture
  // then leaves its size alone and a project records the state.
  if (event->type() == QEvent::WindowStateChange) {
    s_.window.windowState = isMinimized()   ? WindowState::Minimised
                            : isMaximized() ? WindowState::Maximised
                                            : WindowState::Normal;
    request_->Answered();
  }
}

}  // namespace mnx
