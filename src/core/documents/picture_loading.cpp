#include "documents/picture_loading.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "axes/bars.h"
#include "documents/file_io.h"
#include "documents/project_file.h"
#include "geometry.h"
#include "i18n/pdf_messages.h"

namespace mnx {

namespace {

constexpr float kWindowBelowPicture = 500;

// A picture of extreme proportions must not ask for lengths that no window
// can take.
bool IsUsableHeight(double height) {
  return IsValidSize(height) && height <= kMaxMeasureTwips;
}

// Fits the image and the window to a picture just loaded (none when it could
// not be read) and lays the window out.
void FitToPicture(Form1State& s, const std::optional<PixelSize>& picture) {
  // The image keeps its width and takes the picture's proportions.
  Rect& img = s.layout.imgBild;
  if (picture && picture->width > 0 && picture->height > 0) {
    const double height = std::max<double>(
        double(picture->height) * img.width / picture->width, kMinPictureArea);
    if (IsUsableHeight(height)) img.height = static_cast<float>(height);
  }

  const double windowHeight =
      double(img.top) + img.height + kWindowBelowPicture;
  if (WindowTakesSize(s.window) && IsUsableHeight(windowHeight)) {
    s.window.outer.height = static_cast<float>(windowHeight);
  }

  if (picture && picture->width >= 0 && picture->height >= 0) {
    s.picture.bildBreitePixel = picture->width;
    s.picture.bildHöhePixel = picture->height;
  }

  Form_Resize(s);
  // The bars keep their places over a new picture, but one left beyond a
  // smaller picture would lie outside the window, where no pointer reaches it.
  if (picture) BringBarsOntoPicture(s.bars, s.layout.imgBild);
}

}  // namespace

bool WindowTakesSize(const WindowGeometry& window) {
  return window.windowState == WindowState::Normal;
}

void BildInImgBildEinfügen(Form1State& s, Platform& platform,
                           const std::string& datei) {
  platform.ProcessEvents();
  // Only a regular file is read as a picture: reading a pipe or a device
  // would wait for ever. Anything else is no picture.
  std::optional<PixelSize> picture;
  if (!IsOtherThanFile(datei)) picture = platform.LoadPicture(datei);

  FitToPicture(s, picture);
}

bool SeiteInImgBildEinfügen(Form1State& s, Platform& platform,
                            const std::string& datei, int seite) {
  platform.ProcessEvents();
  const auto loaded =
      IsOtherThanFile(datei)
          ? std::variant<PdfPageShown, PdfFailure>(PdfFailure::Unreadable)
          : platform.LoadPdfPage(datei, seite);
  if (const PdfFailure* failure = std::get_if<PdfFailure>(&loaded)) {
    platform.ShowMessage(PdfFailureText(s.sprache, *failure, datei, seite),
                         "Mensurix", MessageIcon::Warning);
    return false;
  }
  const PdfPageShown& page = std::get<PdfPageShown>(loaded);
  s.picture.seiten = page.seiten;
  FitToPicture(s, page.size);
  return true;
}

void BildAusClipboardEinfügen(Platform& platform) {
  if (!platform.ClipboardHasBitmap()) return;
  platform.PasteClipboardBitmap();
}

}  // namespace mnx
