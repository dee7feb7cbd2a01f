/*
 * Lays out the main window's controls from the window's outer size and the picture's pixel size.
 * Form_Resize places the list column (Frame2) against the right and lower edges first. Frame1 and
 * the picture area are then sized from it, so the order of steps matters. The picture area is
 * either stretched to the window or kept in the picture's proportions, chosen by comparing the
 * picture's ratio with the area's. WindowHeightForPicture works the proportional height back out,
 * so a wanted picture height becomes a window height.
 */
#include "app/layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace mnx {

namespace {

// The list column ends this far above the window's lower edge.
constexpr double kBelowList = 800;
// The space below a stretched picture in the window height that WindowHeightForPicture asks for.
constexpr double kBelowStretchedPicture = 500;

// Gives no result for a zero divisor or a quotient that is not finite, such as from infinite
// inputs; callers then keep a control as it is or use 0.
std::optional<double> Divide(double a, double b) {
  if (b == 0) return std::nullopt;
  const double q = a / b;
  if (!std::isfinite(q)) return std::nullopt;
  return q;
}

}  // namespace

void Form_Resize(MainLayout& l, const LayoutInput& in) {
  const double w = in.windowWidth;
  const double h = in.windowHeight;
  // For example, an outer width of 12690 and Frame2's width of 2292 put Frame2's left edge at
  // 10248.
  SetPosition(l.frame2.left, w - l.frame2.width - 150);
  SetSize(l.frame2.height, h - l.frame2.top - kBelowList);
  // Reads Frame2's new height, so it has to follow the line above; txtAvg then sits 100 twips
  // under txtErg.
  SetSize(l.txtErg.height, double(l.frame2.height) - 800 - l.txtAvg.height);
  SetPosition(l.txtAvg.top, double(l.txtErg.top) + l.txtErg.height + 100);
  SetSize(l.frame1.width, double(l.frame2.left) - 250);
  SetSize(l.lblpfad.width, double(l.frame1.width) - 300);

  const double bildBreite = in.bildBreitePixel;
  const double bildHöhe = in.bildHöhePixel;
  // A picture height of 0 gives a ratio of 0, which takes the proportional-height branch; its
  // width step then fails and the width stays as it was.
  const double pictureRatio = Divide(bildBreite, bildHöhe).value_or(0);
  const float areaRatio = static_cast<float>(
      Divide(l.frame1.width, double(l.frame2.height) - l.frame1.height - 100)
          .value_or(0));

  Rect& img = l.imgBild;
  // Example: a 1000 x 2000 pixel picture (ratio 0.5) in an area 7572 wide by 6740 high (ratio
  // about 1.12) fills the area's height of 6840 less 300, and gets a width of 1000 * 6840 / 2000 =
  // 3420.
  if (in.bildStrecken) {
    SetSize(img.height, h - img.top - 1000);
    SetSize(img.width, w - img.left - 500 - l.txtErg.width);
  } else if (pictureRatio < areaRatio) {
    const double areaHeight = double(l.frame2.height) - l.frame1.height;
    SetSize(img.height, areaHeight - 300);
    if (auto width = Divide(bildBreite * areaHeight, bildHöhe)) {
      SetSize(img.width, *width);
    }
  } else {
    // The picture is as wide as the area or wider, so it takes Frame1's width and its height
    // follows from the ratio.
    SetSize(img.width, l.frame1.width);
    if (auto height = Divide(bildHöhe * l.frame1.width, bildBreite)) {
      SetSize(img.height, *height);
    }
  }

  // Applied after every branch, so a stretched area is held to the minimum as well.
  img.width = std::max(img.width, kMinPictureArea);
  img.height = std::max(img.height, kMinPictureArea);

  // The two panels lie over the list column.
  for (Rect* panel : {&l.frmAchsen, &l.frameHelp}) {
    panel->top = l.frame2.top;
    panel->left = l.frame2.left;
    panel->height = l.frame2.height;
  }
  l.frmAchsenVisible = in.achsenDurchKlick;
  l.frameHelpVisible = in.helpModus;
}

// Inverts the proportional branch: the area height equals frame2.height - frame1.height, and
// frame2.height equals h - frame2.top - kBelowList, so solving for h gives the sum returned.
double WindowHeightForPicture(const MainLayout& l, bool bildStrecken,
                              double pictureHeight) {
  if (bildStrecken) {
    return double(l.imgBild.top) + pictureHeight + kBelowStretchedPicture;
  }
  // The proportional layout takes the area's width from the list column's
  // height less Frame1's, and only its height loses the 300 twips.
  return double(l.frame2.top) + kBelowList + l.frame1.height + pictureHeight;
}

}  // namespace mnx
