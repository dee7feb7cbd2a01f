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

// A picture of extreme proportions must not ask for lengths that no window
// can take.
bool IsUsableHeight(double height) {
  return IsValidSize(height) && height <= kMaxMeasureTwips;
}

// Takes the size of a picture just loaded (none when it could not be read),
// fits the image and the window to the picture shown and lays the window out.
void FitToPicture(Form1State& s, const std::optional<PixelSize>& picture) {
  if (picture && picture->width >= 0 && picture->height >= 0) {
    s.picture.bildBreitePixel = picture->width;
    s.picture.bildHöhePixel = picture->height;
  }

  // The image keeps its width and takes the proportions of the picture
  // shown, a new one or, when this file was none, the one before; the window
  // fits it. With no picture at all, or one of proportions no window can
  // hold, the window keeps its height: fitted to an empty area it would only
  // shrink.
  const PictureState& shown = s.picture;
  Rect& img = s.layout.imgBild;
  if (shown.bildBreitePixel > 0 && shown.bildHöhePixel > 0) {
    const double height = std::max<double>(
        double(shown.bildHöhePixel) * img.width / shown.bildBreitePixel,
        kMinPictureArea);
    const double windowHeight =
        WindowHeightForPicture(s.layout, s.settings.bildStrecken, height);
    if (IsUsableHeight(height)) img.height = static_cast<float>(height);
    if (IsUsableHeight(height) && WindowTakesSize(s.window) &&
        IsUsableHeight(windowHeight)) {
      s.window.outer.height = static_cast<float>(windowHeight);
    }
  }

  Form_Resize(s);
  // The bars keep their places over a new picture, but one left beyond a
  // smaller picture would lie outside the window, where no pointer reaches
  // it. An empty picture (the empty path at start-up) has nothing to bring
  // them onto: they keep their start-up places.
  if (picture && picture->width > 0 && picture->height > 0) {
    BringBarsOntoPicture(s.bars, s.layout.imgBild);
  }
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
