#pragma once

#include <cstdint>

#include "geometry.h"

namespace mnx {

// The places of the main window's controls that the layout moves. Frame1,
// Frame2, the panels and imgBild are in window client twips; lblpfad lies in
// Frame1, txtErg and txtAvg in Frame2.
struct MainLayout {
  Rect frame1{120, 120, 7572, 2052};
  Rect lblpfad{120, 165, 7215, 255};
  Rect frame2{7800, 120, 2292, 8892};
  Rect txtErg{120, 600, 2052, 7332};
  Rect txtAvg{120, 8040, 2052, 732};
  Rect frmAchsen{10200, 120, 2295, 5415};
  Rect frameHelp{10200, 4560, 2295, 4455};
  Rect imgBild{120, 2280, 7575, 5535};
  bool frmAchsenVisible = false;
  bool frameHelpVisible = false;
};

// The least the picture area measures each way, twips: a picture of
// extreme proportions (100000 x 1 pixels) still gets an area to work in and
// does not shrink the window to its frame.
inline constexpr float kMinPictureArea = 600;

// What the layout reads besides the controls.
struct LayoutInput {
  double windowWidth = 0;   // outer width, twips
  double windowHeight = 0;  // outer height, twips
  std::int32_t bildBreitePixel = 0;
  std::int32_t bildHöhePixel = 0;
  bool bildStrecken = false;
  bool achsenDurchKlick = false;
  bool helpModus = false;
};

// Lays the window out; a step whose result is invalid leaves its control.
void Form_Resize(MainLayout& layout, const LayoutInput& in);

// The outer window height that fits a picture whose height at the picture
// area's present width is pictureHeight: the layout then gives the area
// that width again, so the same picture loaded twice asks for the same
// window. Kept in proportion, the area comes out 300 twips lower than the
// picture, the layout's own margin; stretched, the area's width does not
// depend on the window's height, and the window holds the picture and 500
// twips below it.
double WindowHeightForPicture(const MainLayout& layout, bool bildStrecken,
                              double pictureHeight);

}  // namespace mnx
