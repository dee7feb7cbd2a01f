#include "app/form1_state.h"

namespace mnx {

void Form_Resize(Form1State& s) {
  LayoutInput in;
  in.windowWidth = s.window.outer.width;
  in.windowHeight = s.window.outer.height;
  in.bildBreitePixel = s.picture.bildBreitePixel;
  in.bildHöhePixel = s.picture.bildHöhePixel;
  in.bildStrecken = s.settings.bildStrecken;
  in.achsenDurchKlick = s.modes.achsenDurchKlick != 0;
  in.helpModus = s.modes.helpModus != 0;
  Form_Resize(s.layout, in);
}

ViewTransform FittedView(const Form1State& s) {
  AffineMap straight;
  if (s.straightening) {
    const auto made = Straighten(*s.straightening, s.view.picture);
    if (const Straightening* st = std::get_if<Straightening>(&made)) {
      straight = st->toStraight;
    }
  }
  return FittedView(s.layout.imgBild, s.view, straight, s.zoom);
}

namespace {

// Where the picture itself is drawn, in the window's twips: inside the
// area's border, on whole screen pixels. The bars follow this rather than
// the area, whose edges fall between pixels, so each keeps its picture
// pixel through any number of resizes.
Rect PictureInWindow(const Form1State& s) {
  const AreaRect f = FittedView(s).fitted;
  return {float(s.layout.imgBild.left + f.left),
          float(s.layout.imgBild.top + f.top), float(f.width), float(f.height)};
}

}  // namespace

void LayOutKeepingBarsOnThePicture(Form1State& s) {
  const Rect before = PictureInWindow(s);
  Form_Resize(s);
  BarsFollowPicture(s.bars, before, PictureInWindow(s));
}

void Form_Load(Form1State& s) {
  s.achsenStandardPositionen =
      PlaceBarsAtStart(s.bars, SettingNumber(s.settings.achsendicke));
  s.verschiebeObjekt = ActiveObject::XAchse;
}

}  // namespace mnx
