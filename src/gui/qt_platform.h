#pragma once

#include "platform.h"

namespace mnx {

class PictureView;

// The platform on Qt: the system clipboard, the screen pointer, message
// boxes and the picture loader feeding the picture area.
class QtPlatform : public Platform {
 public:
  explicit QtPlatform(PictureView* pictureView);

  // Reads the regional decimal separator again (the locale changed).
  void ReadLocale();

  void SetClipboardText(const std::string& text) override;
  bool ClipboardHasBitmap() override;
  void PasteClipboardBitmap() override;
  PixelPoint CursorPos() override;
  void SetCursorPos(PixelPoint p) override;
  void ShowMessage(const std::string& text, const std::string& caption,
                   MessageIcon icon) override;
  void ProcessEvents() override;
  std::optional<PixelSize> LoadPicture(const std::string& path) override;
  char DecimalSeparator() override;
  bool OpenDocument(const std::string& path) override;

 private:
  PictureView* pictureView_;
  char decimalSeparator_ = '.';  // read once: it is asked on every move
};

}  // namespace mnx
