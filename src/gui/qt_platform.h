#pragma once

#include <QObject>
#include <future>
#include <optional>
#include <string>

#include "picture_decoder.h"
#include "platform.h"

namespace mnx {

class PictureView;

// The platform on Qt: the system clipboard, the screen pointer, message
// boxes and the picture loader feeding the picture area.
class QtPlatform : public QObject, public Platform {
  Q_OBJECT
 public:
  QtPlatform();

  // Pictures loaded or pasted from now on go into pictureView; a locale
  // change reported to its window reads the decimal separator again.
  // Nothing loads a picture before this call.
  void AttachTo(PictureView* pictureView);

  // Starts reading the picture file at path on a thread of its own, so that
  // it decodes while the window is still being built; the next picture load
  // waits for it and takes it when it names the same path.
  void ReadAhead(const std::string& path);

  void SetClipboardText(const std::string& text) override;
  bool ClipboardHasBitmap() override;
  void PasteClipboardBitmap() override;
  PixelPoint CursorPos() override;
  void SetCursorPos(PixelPoint p) override;
  void ShowMessage(const std::string& text, const std::string& caption,
                   MessageIcon icon) override;
  void ProcessEvents() override;
  std::optional<PixelSize> LoadPicture(const std::string& path) override;
  // Takes the page the window drew ahead for this load; any other page is
  // drawn now, the window painting meanwhile.
  std::variant<PdfPageShown, PdfFailure> LoadPdfPage(const std::string& path,
                                                     int seite) override;
  char DecimalSeparator() override;
  bool OpenDocument(const std::string& path) override;
  std::string ProgramFolder() override;
  std::string UserConfigFolder() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReadLocale();
  // The picture file at path as the picture area holds it: the one read
  // ahead when it is that file (any other is waited for and dropped).
  std::optional<DecodedPicture> Decode(const std::string& path);

  PictureView* pictureView_ = nullptr;
  char decimalSeparator_ = '.';  // read once: it is asked on every move
  std::string readAheadPath_;
  std::future<std::optional<DecodedPicture>> readAhead_;
};

}  // namespace mnx
