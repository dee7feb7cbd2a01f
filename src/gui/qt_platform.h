#pragma once

#include <QObject>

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
  std::string ProgramFolder() override;
  std::string UserConfigFolder() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReadLocale();

  PictureView* pictureView_ = nullptr;
  char decimalSeparator_ = '.';  // read once: it is asked on every move
};

}  // namespace mnx
