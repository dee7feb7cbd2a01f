/*
 * Drives the straighten mode through Form1State as the window does. StraightenModeToggle enters
 * it, and left clicks on picture pixels go through FittedView to imgBild_MouseDown, first two on
 * the x axis and then two on the y axis. The fourth click either stores the AxisLines in
 * state.straightening and ends the mode, or records a refusal and asks for the four clicks again.
 * Stored lines stay in the picture file's pixels, are undone as a step that waits behind newer
 * list changes, and count as unsaved work. The mode also shuts out the two-click axis definition
 * and help.
 */
#include "app/straighten_mode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <variant>

#include "app/form1_input.h"
#include "app/form1_state.h"
#include "app/picture_press.h"
#include "documents/dispatch.h"
#include "documents/unsaved_work.h"
#include "fake_platform.h"
#include "temp_folder.h"

namespace mnx {
namespace {

constexpr PixelSize kPicture{6000, 4000};

// A chart scanned 3 degrees askew: its axes as the picture file holds them.
PlanePoint Askew(PlanePoint p) {
  // The turn is about the picture centre (3000, 2000), so the centre pixel stays where it is.
  const double a = 3 * std::numbers::pi / 180;
  return {3000 + (p.x - 3000) * std::cos(a) - (p.y - 2000) * std::sin(a),
          2000 + (p.x - 3000) * std::sin(a) + (p.y - 2000) * std::cos(a)};
}
// An x axis from (800, 3500) to (5300, 3500) and a y axis from (500, 3300) up to (500, 700), all
// turned. The order x1, x2, y1, y2 is the order in which the mode asks for clicks.
const AxisLines kAskew{Askew({800, 3500}), Askew({5300, 3500}),
                       Askew({500, 3300}), Askew({500, 700})};

// A 6000 by 4000 picture; without one, clicks are ignored, as WithoutAPictureAClickDoesNothing
// shows.
Form1State WithPicture() {
  Form1State s;
  s.picture.bildBreitePixel = kPicture.width;
  s.picture.bildHöhePixel = kPicture.height;
  s.view.picture = kPicture;
  Form_Resize(s);
  Form_Load(s);
  return s;
}

// A left click on the picture pixel p as the window draws it; on a bar
// when one is given.
void ClickAt(Form1State& s, PlanePoint p, std::optional<BarId> bar = {}) {
  // value() throws when the pixel has no place in the window's area, which fails the test instead
  // of clicking somewhere else. The point is then narrowed to float, as a real press carries it.
  const AreaPoint at = FittedView(s).AreaFromPicture({p.x, p.y}).value();
  PicturePress press{MouseButton::Left, static_cast<float>(at.x),
                     static_cast<float>(at.y), std::nullopt};
  if (bar) press.bar = BarGrab{*bar, 3, 4};
  imgBild_MouseDown(s, press, '.');
}

void ClickLines(Form1State& s, const AxisLines& lines) {
  // Clicks in the order XFirst, XSecond, YFirst, YSecond.
  for (const PlanePoint p : {lines.x1, lines.x2, lines.y1, lines.y2}) {
    ClickAt(s, p);
  }
}

// Clicks are taken through float twips: a hundredth of a pixel is close.
void ExpectLinesNear(const std::optional<AxisLines>& got,
                     const AxisLines& want) {
  ASSERT_TRUE(got.has_value());
  const PlanePoint g[] = {got->x1, got->x2, got->y1, got->y2};
  const PlanePoint w[] = {want.x1, want.x2, want.y1, want.y2};
  // The index is streamed so that a failure names which of the four points is off.
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(g[i].x, w[i].x, 0.01) << i;
    EXPECT_NEAR(g[i].y, w[i].y, 0.01) << i;
  }
}

TEST(StraightenMode, FourClicksStraightenAndEndTheMode) {
  Form1State s = WithPicture();
  StraightenModeToggle(s);
  EXPECT_EQ(PressModeOf(s), PressMode::Straighten);
  const PlanePoint clicks[] = {kAskew.x1, kAskew.x2, kAskew.y1, kAskew.y2};
  const StraightenClick due[] = {
      StraightenClick::XFirst, StraightenClick::XSecond,
      StraightenClick::YFirst, StraightenClick::YSecond};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(NextStraightenClick(s.straighten), due[i]);
    EXPECT_EQ(s.straightening, std::nullopt);
    // A press on a bar is a click there too, and grabs no bar.
    ClickAt(s, clicks[i], i == 2 ? std::optional(BarId::YAchse) : std::nullopt);
    EXPECT_FALSE(s.drag.ziehModus);
  }
  // After the fourth click the lines are stored, the mode returns to point presses, no refusal
  // waits, and the list gains no point.
  ExpectLinesNear(s.straightening, kAskew);
  EXPECT_FALSE(s.straighten.on);
  EXPECT_EQ(PressModeOf(s), PressMode::Point);
  EXPECT_EQ(s.straighten.untoldRefusal, std::nullopt);
  EXPECT_EQ(s.list.txtErg, "");
}

TEST(StraightenMode, ClicksOnAStraightenedPictureAreKeptInTheFilesPixels) {
  Form1State s = WithPicture();
  s.straightening = kAskew;
  // The mapping the view applies for kAskew. Feeding it file pixels gives where those pixels are
  // shown, and the stored lines must come back as file pixels.
  const auto shown = std::get<Straightening>(Straighten(kAskew, kPicture));
  // New lines clicked where the straightened picture shows them.
  const AxisLines file{{1000, 3400}, {5000, 3480}, {600, 3000}, {700, 900}};
  StraightenModeToggle(s);
  ClickLines(s, {shown.toStraight(file.x1), shown.toStraight(file.x2),
                 shown.toStraight(file.y1), shown.toStraight(file.y2)});
  ExpectLinesNear(s.straightening, file);
}

struct RefusedCase {
  const char* name;
  AxisLines lines;
  StraighteningRefusal refusal;
};

class StraightenModeRefused : public testing::TestWithParam<RefusedCase> {};

// A refused set keeps the old straightening and holds the refusal until it is told. The mode stays
// on for a fresh four clicks, and no undo step is added.
TEST_P(StraightenModeRefused, ChangesNothingAndStartsOver) {
  Form1State s = WithPicture();
  s.straightening = kAskew;
  StraightenModeToggle(s);
  ClickLines(s, GetParam().lines);
  EXPECT_EQ(s.straightening, kAskew);
  EXPECT_EQ(s.straighten.untoldRefusal, GetParam().refusal);
  EXPECT_TRUE(s.straighten.on);
  EXPECT_EQ(NextStraightenClick(s.straighten), StraightenClick::XFirst);
  EXPECT_FALSE(CanUndoStraightening(s));
}

// In YPointsOnOnePixel, the two y points lie half a pixel apart.
INSTANTIATE_TEST_SUITE_P(
    StraightenMode, StraightenModeRefused,
    testing::Values(
        RefusedCase{"XPointsOnOnePixel",
                    {{1000, 3500}, {1000, 3500}, {500, 3000}, {500, 500}},
                    StraighteningRefusal::XPointsTooClose},
        RefusedCase{"YPointsOnOnePixel",
                    {{1000, 3500}, {5000, 3500}, {500, 900}, {500.5, 900}},
                    StraighteningRefusal::YPointsTooClose},
        // 44 and 50 degrees from level: within 45 degrees of their
        // directions, but only 6 degrees apart.
        RefusedCase{"LinesNearlyParallel",
                    {{1000, 3500},
                     {2000, 3500 - 1000 * std::tan(0.7679)},
                     {1000, 3500},
                     {2000, 3500 - 1000 * std::tan(0.8727)}},
                    StraighteningRefusal::LinesNearlyParallel}),
    [](const testing::TestParamInfo<RefusedCase>& info) {
      return info.param.name;
    });

TEST(StraightenMode, UndoTakesTheStepBackWhileTheListIsAsItWas) {
  Form1State s = WithPicture();
  StraightenModeToggle(s);
  ClickLines(s, kAskew);
  const std::optional<AxisLines> straightened = s.straightening;

  // Exactly one step was taken, so a second undo has nothing to take back.
  ASSERT_TRUE(UndoStraightening(s));
  EXPECT_EQ(s.straightening, std::nullopt);
  EXPECT_FALSE(UndoStraightening(s));
  ASSERT_TRUE(RedoStraightening(s));
  EXPECT_EQ(s.straightening, straightened);

  // A point taken on the straightened picture: Ctrl+Z is the list's again.
  s.lblCoords = "1\t2";
  cmdAdd_Click(s, '.');
  // The added point makes the list change the newest step, so straightening undo waits until the
  // list undo has taken that change back.
  EXPECT_FALSE(CanUndoStraightening(s));
  mnuUndo_Click(s, '.');
  EXPECT_TRUE(UndoStraightening(s));

  // Reset is a step as well.
  ASSERT_TRUE(RedoStraightening(s));
  StraightenModeToggle(s);
  // Reset clears the lines and ends the mode, and it is undone like a set of clicks.
  StraightenReset(s);
  EXPECT_EQ(s.straightening, std::nullopt);
  EXPECT_FALSE(s.straighten.on);
  ASSERT_TRUE(UndoStraightening(s));
  EXPECT_EQ(s.straightening, straightened);
}

TEST(StraightenMode, CancelKeepsTheStraighteningAndDropsTheClicks) {
  Form1State s = WithPicture();
  s.straightening = kAskew;
  StraightenModeToggle(s);
  ClickAt(s, {100, 100});
  ClickAt(s, {200, 100});
  // Leaving drops the two clicks made so far but keeps the stored lines.
  LeaveStraightenMode(s);
  EXPECT_EQ(s.straightening, kAskew);
  StraightenModeToggle(s);
  EXPECT_EQ(NextStraightenClick(s.straighten), StraightenClick::XFirst);
  // Ctrl+G again ends the mode as well.
  StraightenModeToggle(s);
  EXPECT_FALSE(s.straighten.on);
}

TEST(StraightenMode, ExcludesTheTwoClickDefinitionAndTheHelp) {
  Form1State s = WithPicture();
  // Starts the two-click axis definition; entering straighten mode then ends it, along with its
  // border and frame.
  PicAchsen_Click(s);
  StraightenModeToggle(s);
  EXPECT_EQ(s.modes.achsenDurchKlick, 0);
  EXPECT_FALSE(s.panels.picAchsenBorder);
  EXPECT_FALSE(s.layout.frmAchsenVisible);
  // Starting either other mode ends straighten mode, and entering straighten mode ends help.
  PicAchsen_Click(s);
  EXPECT_FALSE(s.straighten.on);
  StraightenModeToggle(s);
  picHelp_Click(s);
  EXPECT_FALSE(s.straighten.on);
  StraightenModeToggle(s);
  EXPECT_EQ(s.modes.helpModus, 0);
  EXPECT_FALSE(s.layout.frameHelpVisible);
}

TEST(StraightenMode, WithoutAPictureAClickDoesNothing) {
  Form1State s;
  Form_Resize(s);
  StraightenModeToggle(s);
  // The press is built directly, since without a picture there is no area point to map a pixel
  // onto.
  imgBild_MouseDown(s, {MouseButton::Left, 100, 100, std::nullopt}, '.');
  EXPECT_EQ(NextStraightenClick(s.straighten), StraightenClick::XFirst);
}

TEST(StraightenMode, StraighteningIsUnsavedWorkAndGoesWithItsPicture) {
  TempFolder folder;
  FakePlatform platform;
  // The other picture exists as a file, and the fake platform reports its size.
  const std::string other = folder / "other.png";
  WriteBytes(other, "picture");
  platform.pictures[other] = kPicture;
  Form1State s = WithPicture();
  SavedWork saved;
  // Take records the state that ChangedIn later compares against.
  saved.Take(s);
  StraightenModeToggle(s);
  ClickLines(s, kAskew);
  EXPECT_TRUE(saved.ChangedIn(s));
  UndoStraightening(s);
  EXPECT_FALSE(saved.ChangedIn(s));

  RedoStraightening(s);
  StraightenModeToggle(s);
  // Opening another picture drops the straightening, ends the mode and leaves nothing to redo.
  ASSERT_EQ(BildOderMNXLaden(s, platform, other), Opened::Picture);
  EXPECT_EQ(s.straightening, std::nullopt);
  EXPECT_FALSE(s.straighten.on);
  EXPECT_FALSE(CanRedoStraightening(s));
}

}  // namespace
}  // namespace mnx
