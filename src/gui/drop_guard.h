#pragma once

#include <QObject>

class QWidget;

namespace mnx {

// Keeps dropped files out of a window's controls: a drag that carries
// files (URLs) is refused, so a file's address never lands in a text box as
// text; dragged plain text is left to the control. Installed on a control
// and on every control inside it, except the one that opens dropped files.
class FileDropGuard : public QObject {
 public:
  // Guards every control inside root, root too, except opener and what it
  // holds.
  FileDropGuard(QWidget* root, QWidget* opener);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace mnx
