#pragma once

#include <QDialog>
#include <memory>
#include <string>

class QListWidget;

namespace mnx {

// Asks which page of a PDF file of several pages to open: the page numbers,
// each with a small picture of its page drawn in the background (those of
// the first kMaxThumbnails pages, so a long document costs bounded memory).
// Enter, a double click or OK opens the page chosen; Esc or Cancel none.
class PagePicker : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kMaxThumbnails = 400;
  static constexpr int kThumbnailSide = 96;

  PagePicker(const std::string& program, const std::string& pdf, int seiten,
             int current, const QString& title, QWidget* parent);
  ~PagePicker() override;

  // The page chosen, from 1; 0 when none.
  int Chosen() const;

 private:
  struct Drawing;
  void Arrived(int seite, const QImage& pixels);

  QListWidget* pages_ = nullptr;
  std::unique_ptr<Drawing> drawing_;
};

}  // namespace mnx
