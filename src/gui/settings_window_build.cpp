// Builds the settings window's controls at their design places.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "make_widget.h"
#include "picture_button.h"
#include "settings_pictures.h"
#include "settings_window.h"

namespace mnx {

namespace {

QString Indexed(const char* name, int i) {
  return QString("%1(%2)").arg(name).arg(i);
}

// The pointer pictures exist for the shape numbers 1, 2 and 10 only.
struct PointerPicture {
  int index;
  float left;
  float width;
  SettingsPicture picture;
};
constexpr std::array<PointerPicture, 3> kPointerPictures{{
    {0, 3840, 375, SettingsPicture::Arrow},
    {1, 4200, 495, SettingsPicture::Crosshair},
    {9, 4680, 495, SettingsPicture::UpArrow},
}};

}  // namespace

void SettingsWindow::BuildControls() {
  const Twips& t = twips_;
  auto* frame1 = Make<QGroupBox>(this, "Frame1", {240, 360, 7932, 2655}, t,
                                 "Sonstige Einstellungen");
  Make<QLabel>(frame1, "Label(2)", {252, 420, 1692, 252}, t, "Achsendicke");
  Make<QLabel>(frame1, "Label(3)", {240, 768, 1692, 252}, t, "Achsenfarbe");
  Make<QLabel>(frame1, "Label(0)", {240, 1116, 1812, 252}, t,
               "Mauspointer Bild");
  Make<QLabel>(frame1, "Label(4)", {240, 1920, 1815, 255}, t,
               "Mauscursor Achsen:");
  boxes_[int(SettingBox::Achsendicke)] =
      Make<QLineEdit>(frame1, "txtAchsendicke", {2040, 360, 1695, 285}, t);
  boxes_[int(SettingBox::Achsenfarbe)] =
      Make<QLineEdit>(frame1, "txtAchsenfarbe", {2040, 720, 1695, 285}, t);
  boxes_[int(SettingBox::MausCursorBild)] =
      Make<QLineEdit>(frame1, "txtMausCursorBild", {2040, 1080, 1695, 285}, t);
  boxes_[int(SettingBox::MausCursorAchsen)] = Make<QLineEdit>(
      frame1, "txtMausCursorAchsen", {2040, 1800, 1695, 285}, t);

  // The click boxes first, so the samples lie above them.
  static constexpr std::array<float, 5> kDummyLeft{3840, 4080, 4320, 4560,
                                                   4800};
  for (int i = 0; i < 5; ++i) {
    lblDummyAchsen_[i] =
        Make<PictureButton>(frame1, Indexed("lblDummyAchsen", i),
                            {kDummyLeft[i], 360, 252, 372}, t, QString());
    lblDummyAchsen_[i]->SetBorder(true);
  }
  // Their widths follow the thickness they show; RefreshSamples places them.
  for (int i = 0; i < 5; ++i) {
    lblAchsenDicke_[i] =
        new PictureButton(Indexed("lblAchsenDicke", i), frame1);
    lblAchsenDicke_[i]->setAutoFillBackground(true);
  }
  for (int i = 0; i < 16; ++i) {
    lblDummyFarben_[i] = Make<PictureButton>(
        frame1, Indexed("lblDummyFarben", i),
        {3840.0f + 240.0f * float(i), 720, 252, 372}, t, QString());
    lblDummyFarben_[i]->SetBorder(true);
    lblDummyFarben_[i]->setAutoFillBackground(true);
  }
  for (int i = 0; i < 3; ++i) {
    const PointerPicture& p = kPointerPictures[i];
    picCursors_[i] =
        Make<ClickablePicture>(frame1, Indexed("picCursors", p.index),
                               {p.left, 1080, p.width, 495}, t, p.picture);
    picCursorsAchsen_[i] =
        Make<ClickablePicture>(frame1, Indexed("picCursorsAchsen", p.index),
                               {p.left, 1680, p.width, 495}, t, p.picture);
  }
  cmdStandard_ = Make<QPushButton>(frame1, "cmdStandard",
                                   {2040, 2280, 3135, 255}, t, "&Standard");

  auto* frame2 = Make<QGroupBox>(
      this, "Frame2", {240, 3120, 7932, 4935}, t,
      "Achsengrößen angleichen (falls nur eine Achse gegeben ist) im "
      "Programm: F3");
  auto* note = Make<QLabel>(
      frame2, "Label(6)", {1080, 360, 5532, 732}, t,
      "Um diese Methode zu benutzen sollte das Bild in der originalgröße "
      "(gleiches X/Y Verhältnis) sein damit die Skalierung richtig "
      "funktioniert. Durch anklicken wird das Bild nicht mehr gestreckt!");
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Make<QLabel>(frame2, "Label(5)", {4200, 1080, 2892, 372}, t,
               "Maßstab yAchse = Maßstab xAchse");
  Make<QLabel>(frame2, "Label(1)", {1080, 1200, 2895, 375}, t,
               "Maßstab xAchse = Maßstab yAchse");
  imgXgleichY_ =
      Make<ClickablePicture>(frame2, "ImgXgleichY", {1080, 1560, 2340, 2340}, t,
                             SettingsPicture::XGleichY);
  imgYgleichX_ =
      Make<ClickablePicture>(frame2, "ImgYgleichX", {4440, 1560, 2325, 2340}, t,
                             SettingsPicture::YGleichX);
  chkBildStretch_ = Make<QCheckBox>(
      frame2, "chkBildStretch", {240, 4080, 2055, 375}, t, "Bild strecken?");
  cmdAchsenHerstelen_ =
      Make<QPushButton>(frame2, "cmdAchsenHerstelen", {240, 4560, 3135, 252}, t,
                        "Achsen standard");
}

}  // namespace mnx
