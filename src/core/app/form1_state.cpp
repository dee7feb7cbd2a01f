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

void LayOutKeepingBarsOnThePicture(Form1State& s) {
  const Rect before = s.layout.imgBild;
  Form_Resize(s);
  BarsFollowPicture(s.bars, before, s.layout.imgBild);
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

void Form_Load(Form1State& s) {
  s.achsenStandardPositionen =
      PlaceBarsAtStart(s.bars, SettingNumber(s.settings.achsendicke));
  s.verschiebeObjekt = ActiveObject::XAchse;
}

}  // namespace mnx
