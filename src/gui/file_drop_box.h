#pragma once

#include <QPlainTextEdit>

namespace mnx {

// A multi-line text box that takes files dropped on it from the desktop and
// reports the first one; other drops are refused.
class FileDropBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit FileDropBox(QWidget* parent = nullptr);

 signals:
  void fileDropped(const QString& path);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace mnx
