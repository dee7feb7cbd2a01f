#pragma once

#include <QObject>

class QWidget;

namespace mnx {

// Every other window of the program opens wholly on the screen that holds
// the main window: one with a place of its own (the settings window's design
// place, a dialog centred over its parent) is moved only as far as the
// screen needs; one without (the help window) opens centred over the main
// window. Windows made later, by any part of the program, are placed the
// same way, since it watches the showing of every window. It lives as long
// as the main window, its parent.
class WindowsOnScreen : public QObject {
  Q_OBJECT
 public:
  explicit WindowsOnScreen(QWidget* main);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place(QWidget& window) const;

  QWidget* main_;
};

}  // namespace mnx
