#pragma once

#include <optional>
#include <string>
#include <variant>

namespace mnx {

struct PixelPoint {
  int x = 0;
  int y = 0;
};

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

enum class MessageIcon { Information, Warning, Critical };

// Why a page of a PDF file could not be shown.
enum class PdfFailure {
  Unreadable,  // damaged, or no PDF file at all
  Locked,      // it needs a password
  NoPages,
  NoSuchPage,
  TooSlow,     // drawing it took longer than a page may
  Failed,      // drawing it broke off: it needs more memory than a page
               // may take, or the file breaks the reader
  NoRenderer,  // the program's own PDF reader is missing
};

// A page of a PDF file as shown: its pixel grid and the number of pages of
// its document.
struct PdfPageShown {
  PixelSize size;
  int seiten = 0;
};

// What the windowing system provides to the core. Implemented on Qt for the
// program and by a recording fake in the tests.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual void SetClipboardText(const std::string& text) = 0;
  virtual bool ClipboardHasBitmap() = 0;
  // Shows the clipboard's bitmap in the picture area.
  virtual void PasteClipboardBitmap() = 0;

  // The mouse pointer's position on the screen, in pixels.
  virtual PixelPoint CursorPos() = 0;
  virtual void SetCursorPos(PixelPoint p) = 0;

  virtual void ShowMessage(const std::string& text, const std::string& caption,
                           MessageIcon icon) = 0;
  // Lets waiting window events run except the user's input, which waits;
  // may do nothing.
  virtual void ProcessEvents() = 0;

  // Loads a picture file into the picture area and returns its size in
  // pixels; an empty path clears the picture. No value when the file is not
  // a readable picture; the picture shown before then stays.
  virtual std::optional<PixelSize> LoadPicture(const std::string& path) = 0;

  // Loads page seite (from 1) of the PDF file at path into the picture area,
  // as LoadPicture does a picture; the picture shown before stays when it
  // fails, and the answer says why.
  virtual std::variant<PdfPageShown, PdfFailure> LoadPdfPage(
      const std::string& path, int seite) = 0;

  // The regional decimal separator, '.' or ','.
  virtual char DecimalSeparator() = 0;

  // Opens a local file with the desktop's default handler for its type (the
  // manual in the web browser); false when nothing could take it.
  virtual bool OpenDocument(const std::string& path) = 0;

  // The folder that holds the program's executable, and the user's own
  // configuration folder for what the program's folder cannot take; UTF-8,
  // without a trailing separator.
  virtual std::string ProgramFolder() = 0;
  virtual std::string UserConfigFolder() = 0;
};

}  // namespace mnx
