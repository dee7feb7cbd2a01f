#include "app/screen_fit.h"

#include <gtest/gtest.h>

namespace mnx {
namespace {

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

}  // namespace
}  // namespace mnx
