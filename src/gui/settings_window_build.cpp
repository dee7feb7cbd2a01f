// Builds the settings window's controls at their design places.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "fitted_caption.h"
#include "make_widget.h"
#include "picture_control.h"
#include "settings_design.h"
#include "settings_pictures.h"
#include "settings_window.h"

namespace mnx {

namespace {

// For example, Indexed("picCursors", 9) gives "picCursors(9)", the form in which the design names
// its control arrays.
QString Indexed(const char* name, int i) {
  return QString("%1(%2)").arg(name).arg(i);
}

PictureControl::Painter SettingsPainter(SettingsPicture picture) {
  // The picture is captured by value, so the painter keeps working after this call returns.
  return [picture](QPainter& painter, const QRect& area) {
    PaintSettingsPicture(painter, area, picture);
  };
}

// The pointer pictures exist for the shape numbers 1, 2 and 10 only.
struct PointerPicture {
  // The shape index the object name carries: 0, 1 or 9.
  int index;
  // Left edge in twips; both pointer rows share it.
  float left;
  // Width in twips; the height is always 495.
  float width;
  SettingsPicture picture;
};
// The three pictures stand side by side, each to the right of the one before.
constexpr std::array<PointerPicture, 3> kPointerPictures{{
    {0, 3840, 375, SettingsPicture::Arrow},
    {1, 4200, 495, SettingsPicture::Crosshair},
    {9, 4680, 495, SettingsPicture::UpArrow},
}};

}  // namespace

void SettingsWindow::BuildControls() {
  const Twips& t = twips_;
  // frame1 is the parent of the following controls, so their places count from the frame's corner.
  auto* frame1 = MakeAt<QGroupBox>(kSettingsDesignPlaces, this, "Frame1", t,
                                   "Sonstige Einstellungen");
  // The captions keep their design places in every language: one that needs
  // more room than its place gives is drawn a little smaller.
  MakeAt<FittedCaption>(kSettingsDesignPlaces, frame1, "Label(2)", t,
                        "Achsendicke");
  MakeAt<FittedCaption>(kSettingsDesignPlaces, frame1, "Label(3)", t,
                        "Achsenfarbe");
  MakeAt<FittedCaption>(kSettingsDesignPlaces, frame1, "Label(0)", t,
                        "Mauspointer Bild");
  MakeAt<FittedCaption>(kSettingsDesignPlaces, frame1, "Label(4)", t,
                        "Mauscursor Achsen:");
  // Each box goes to its SettingBox slot, which ConnectEvents and Refresh rely on.
  boxes_[int(SettingBox::Achsendicke)] =
      MakeAt<QLineEdit>(kSettingsDesignPlaces, frame1, "txtAchsendicke", t);
  boxes_[int(SettingBox::Achsenfarbe)] =
      MakeAt<QLineEdit>(kSettingsDesignPlaces, frame1, "txtAchsenfarbe", t);
  boxes_[int(SettingBox::MausCursorBild)] =
      MakeAt<QLineEdit>(kSettingsDesignPlaces, frame1, "txtMausCursorBild", t);
  boxes_[int(SettingBox::MausCursorAchsen)] = MakeAt<QLineEdit>(
      kSettingsDesignPlaces, frame1, "txtMausCursorAchsen", t);

  // The click boxes and samples show only their border and fill colour. The
  // click boxes first, so the samples lie above them.
  static constexpr std::array<float, 5> kDummyLeft{3840, 4080, 4320, 4560,
                                                   4800};
  // Click boxes at 240-twip steps from 3840, each 252 wide, so neighbours overlap by 12 twips.
  for (int i = 0; i < 5; ++i) {
    lblDummyAchsen_[i] = Make<PictureControl>(
        frame1, Indexed("lblDummyAchsen", i), {kDummyLeft[i], 360, 252, 372}, t,
        PictureControl::Painter());
    lblDummyAchsen_[i]->SetBorder(true);
  }
  // Their widths follow the thickness they show; RefreshSamples places them.
  for (int i = 0; i < 5; ++i) {
    // Made without a place, since RefreshSamples sets the place again on every refresh.
    lblAchsenDicke_[i] = new PictureControl(PictureControl::Painter(), frame1);
    lblAchsenDicke_[i]->setObjectName(Indexed("lblAchsenDicke", i));
    // Background filling makes the Window colour set by SetFill visible.
    lblAchsenDicke_[i]->setAutoFillBackground(true);
  }
  for (int i = 0; i < 16; ++i) {
    // Sixteen colour boxes at 240-twip steps; the last one, i = 15, starts at 7440.
    lblDummyFarben_[i] =
        Make<PictureControl>(frame1, Indexed("lblDummyFarben", i),
                             {3840.0f + 240.0f * float(i), 720, 252, 372}, t,
                             PictureControl::Painter());
    lblDummyFarben_[i]->SetBorder(true);
    // The fill shows the palette colour that RefreshSamples gives it.
    lblDummyFarben_[i]->setAutoFillBackground(true);
  }
  for (int i = 0; i < 3; ++i) {
    const PointerPicture& p = kPointerPictures[i];
    // The image pointer row lies at top 1080 and the axes pointer row at 1680. Both draw the same
    // three pictures.
    picCursors_[i] = Make<PictureControl>(
        frame1, Indexed("picCursors", p.index), {p.left, 1080, p.width, 495}, t,
        SettingsPainter(p.picture));
    picCursorsAchsen_[i] = Make<PictureControl>(
        frame1, Indexed("picCursorsAchsen", p.index),
        {p.left, 1680, p.width, 495}, t, SettingsPainter(p.picture));
  }
  // The ampersand makes S the button's mnemonic.
  cmdStandard_ = MakeAt<QPushButton>(kSettingsDesignPlaces, frame1,
                                     "cmdStandard", t, "&Standard");

  auto* frame2 = MakeAt<QGroupBox>(
      kSettingsDesignPlaces, this, "Frame2", t,
      "Achsengrößen angleichen (falls nur eine Achse gegeben ist) im "
      "Programm: F3");
  auto* note = MakeAt<FittedCaption>(
      kSettingsDesignPlaces, frame2, "Label(6)", t,
      "Um diese Methode zu benutzen sollte das Bild in der originalgröße "
      "(gleiches X/Y Verhältnis) sein damit die Skalierung richtig "
      "funktioniert. Durch anklicken wird das Bild nicht mehr gestreckt!");
  // The long note reads from the top left instead of centred.
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  MakeAt<FittedCaption>(kSettingsDesignPlaces, frame2, "Label(5)", t,
                        "Maßstab yAchse = Maßstab xAchse");
  MakeAt<FittedCaption>(kSettingsDesignPlaces, frame2, "Label(1)", t,
                        "Maßstab xAchse = Maßstab yAchse");
  // ImgXgleichY draws the picture in which x takes y's length.
  imgXgleichY_ =
      MakeAt<PictureControl>(kSettingsDesignPlaces, frame2, "ImgXgleichY", t,
                             SettingsPainter(SettingsPicture::XGleichY));
  imgYgleichX_ =
      MakeAt<PictureControl>(kSettingsDesignPlaces, frame2, "ImgYgleichX", t,
                             SettingsPainter(SettingsPicture::YGleichX));
  // Toggling this box reaches the core through the handler set in ConnectEvents.
  chkBildStretch_ = MakeAt<QCheckBox>(kSettingsDesignPlaces, frame2,
                                      "chkBildStretch", t, "Bild strecken?");
  // This button resets the axes through cmdAchsenHerstelen_Click.
  cmdAchsenHerstelen_ =
      MakeAt<QPushButton>(kSettingsDesignPlaces, frame2, "cmdAchsenHerstelen",
                          t, "Achsen standard");
}

}  // namespace mnx
