/*
 * Tests FitOntoScreens, which returns a window rectangle unchanged while any screen shows part of
 * it, and otherwise moves it onto a screen. It shrinks a side only where that side is longer than
 * on every screen. Also tests FitWindowOntoScreens, which fits the form's outer window, lays the
 * form out for the new size and leaves its bars where they were. No screens, a window that fits or
 * a maximised one leave everything as it was.
 */
#include "app/screen_fit.h"

#include <gtest/gtest.h>

namespace mnx {
namespace {

// Rects are left, top, width and height. The first screen spans x 0 to 28800; the second spans
// 28800 to 48000 and is only 14400 high.
const std::vector<Rect> kTwoScreens = {{0, 0, 28800, 16200},
                                       {28800, 0, 19200, 14400}};

struct FitCase {
  const char* name;
  Rect window;
  Rect expected;
};

class ScreenFit : public testing::TestWithParam<FitCase> {};

TEST_P(ScreenFit, MovesOrShrinksOnlyWindowsNoScreenCanShow) {
  EXPECT_EQ(FitOntoScreens(GetParam().window, kTwoScreens),
            GetParam().expected);
}

// A moved window keeps its size: at x 90000 it ends flush with the second screen's right edge, at
// 48000 - 12690, and at y -40000 it comes to 0. A shown window 30000 high is cut to the 14400 of
// its screen. A 20000 × 15000 window stays on the smaller screen because the first screen could
// hold it.
INSTANTIATE_TEST_SUITE_P(
    Windows, ScreenFit,
    testing::Values(FitCase{"OnTheFirstScreenStays",
                            {2370, 1440, 12690, 9150},
                            {2370, 1440, 12690, 9150}},
                    FitCase{"PartlyOnTheSecondScreenStays",
                            {45000, 10000, 12690, 9150},
                            {45000, 10000, 12690, 9150}},
                    FitCase{"FarRightGoesToTheSecondScreen",
                            {90000, 1440, 12690, 9150},
                            {48000 - 12690, 1440, 12690, 9150}},
                    FitCase{"AboveTheScreensComesDown",
                            {2370, -40000, 12690, 9150},
                            {2370, 0, 12690, 9150}},
                    FitCase{"TooLargeShrinksToTheScreen",
                            {-90000, 0, 40000, 20000},
                            {0, 0, 28800, 16200}},
                    FitCase{"ShownButLargerThanEveryScreenShrinks",
                            {1000, 500, 40000, 20000},
                            {0, 0, 28800, 16200}},
                    FitCase{"TallerThanEveryScreenKeepsItsWidth",
                            {30000, 2000, 12690, 30000},
                            {30000, 0, 12690, 14400}},
                    FitCase{"LargerThanThisScreenButNotTheOtherStays",
                            {30000, 0, 20000, 15000},
                            {30000, 0, 20000, 15000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenFitNoScreens, LeavesTheWindow) {
  const Rect window{-5000, -5000, 100, 100};
  EXPECT_EQ(FitOntoScreens(window, {}), window);
}

// A window of a project made on a larger screen is laid out for the size
// it gets; the bars stay where the project put them.
TEST(FitWindowOntoScreens, LaysOutTheFittedWindow) {
  Form1State s;
  s.window.outer = {0, 0, 12690, 14000};
  Form_Resize(s);
  // The x bar is moved after the first layout, so a fit that placed the bars anew would show.
  s.bars.xAchse.top = 10000;
  const Bars before = s.bars;

  FitWindowOntoScreens(s, {{0, 0, 19200, 10800}});

  EXPECT_EQ(s.window.outer, (Rect{0, 0, 12690, 10800}));
  // Laying out the fitted state again changes nothing, so the fit has already done the layout for
  // the 10800 height.
  Form1State laidOut = s;
  Form_Resize(laidOut);
  EXPECT_EQ(s.layout.imgBild, laidOut.layout.imgBild);
  EXPECT_LT(s.layout.imgBild.height, 14000 - 3272);
  EXPECT_EQ(s.bars.xAchse, before.xAchse);
  EXPECT_EQ(s.bars.yAchse, before.yAchse);
}

TEST(FitWindowOntoScreens, LeavesWindowsThatFitOrAreMaximised) {
  Form1State s;
  // A maximised window is left alone even with a stored height of 40000, and a fitting window is
  // left alone even with a bar far below the picture.
  s.bars.xAchse.top = 30000;  // far below the picture area
  Form1State maximised = s;
  maximised.window.windowState = WindowState::Maximised;
  maximised.window.outer.height = 40000;
  for (const Form1State& before : {s, maximised}) {
    Form1State after = before;
    FitWindowOntoScreens(after, {{0, 0, 19200, 10800}});
    EXPECT_EQ(after.window.outer, before.window.outer);
    EXPECT_EQ(after.bars.xAchse, before.bars.xAchse);
    EXPECT_EQ(after.layout.imgBild, before.layout.imgBild);
  }
}

}  // namespace
}  // namespace mnx
