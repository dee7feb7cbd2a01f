#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "picture_source.h"
#include "platform.h"

namespace mnx {

// A page of a PDF file drawn whole for the picture area: its document's
// pages, its pixel grid and its pixels, fitted into the size asked. With
// no pixels when the document has several pages and none was named.
struct DrawnPage {
  int seiten = 0;
  int seite = 0;
  QSize grid;
  QImage pixels;
};
using PageDrawing = std::variant<DrawnPage, PdfFailure>;

// A run of the drawing program may take this long; a page that takes
// longer is given up with TooSlow.
inline constexpr std::chrono::milliseconds kPageTimeLimit{25'000};

// Draws page seite of pdf (0: the only page) fitted into bound, on the
// calling thread; gives up when cancel turns true (then Failed).
PageDrawing DrawPage(const std::string& program, const std::string& pdf,
                     int seite, QSize bound, const CancelFlag& cancel);

// Page seite of pdf on its pixel grid as a picture source: each read draws
// its part anew in the drawing program, at any size, finer than the grid
// too, so a part shown enlarged stays sharp.
std::shared_ptr<const PictureSource> PdfPageSource(std::string program,
                                                   std::string pdf, int seite,
                                                   QSize grid);

// The window's PDF pages: draws them in the drawing program, in the
// background while the window goes on, and holds a page drawn ahead of
// the load that shows it. A child of the main window, where the platform's
// page loader finds it.
class PdfPages : public QObject {
  Q_OBJECT
 public:
  PdfPages(std::string program, QObject* parent);
  ~PdfPages() override;

  const std::string& program() const { return program_; }

  // Draws the page on a thread of its own and hands the drawing to done on
  // the window's thread; a drawing under way is cancelled first. Nothing
  // comes when it is cancelled.
  void DrawInBackground(const std::string& pdf, int seite, QSize bound,
                        std::function<void(PageDrawing)> done);
  void Cancel();
  bool Drawing() const { return running_ != nullptr; }

  // A drawing kept for the load that shows it, and taken by that load.
  void Hold(std::string pdf, PageDrawing drawing);
  std::optional<PageDrawing> TakeHeld(const std::string& pdf, int seite);

 private:
  struct Run;
  const std::string program_;
  std::shared_ptr<Run> running_;
  std::string heldPdf_;
  std::optional<PageDrawing> held_;
};

}  // namespace mnx
