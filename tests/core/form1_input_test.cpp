/*
 * Tests how a mouse press on the picture changes the main window's state. Each case loads the
 * form, may switch on two-click mode through PicAchsen_Click, sets the coordinate label and
 * presses at 600, 300, possibly on a bar. It then checks the returned focus target, the point
 * list, the active object, dragging, and whether the press counted as a click of the axis
 * definition. Further tests cover a release after such a click, a press before any move, and undo
 * and redo of points added by click and by the Space key.
 */
#include "app/form1_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/picture_press.h"
#include "axes/bar_drag.h"
#include "fake_platform.h"

namespace mnx {
namespace {

struct PressCase {
  std::string name;
  MouseButton button;
  std::optional<BarId> onBar;
  bool twoClickOn;
  std::string list;  // the point list afterwards
  ActiveObject active;
  FocusTarget focus;
  bool dragging;
  // Detected by the reference x position equalling the picture's left edge plus the press's x.
  bool definitionClicked;  // the y axis bar's centre is on the press
};

class PicturePresses : public testing::TestWithParam<PressCase> {};

TEST_P(PicturePresses, DecidedByThePressMode) {
  const PressCase& c = GetParam();
  Form1State s;
  Form_Load(s);
  if (c.twoClickOn) PicAchsen_Click(s);
  EXPECT_EQ(PressModeOf(s.modes),
            c.twoClickOn ? PressMode::TwoClick : PressMode::Point);
  s.lblCoords = "1.00\t2.00";
  PicturePress press{c.button, 600, 300, std::nullopt};
  if (c.onBar) press.bar = BarGrab{*c.onBar, 5, 7};
  EXPECT_EQ(imgBild_MouseDown(s, press, '.'), c.focus);
  EXPECT_EQ(s.list.txtErg, c.list);
  EXPECT_EQ(s.verschiebeObjekt, c.active);
  EXPECT_EQ(s.drag.ziehModus, c.dragging);
  EXPECT_EQ(ReferencePositionsOf(s.bars).xs == s.layout.imgBild.left + 600,
            c.definitionClicked);
  // achsenKlick counts one click of the definition when the press was one, else zero.
  EXPECT_EQ(s.modes.achsenKlick, c.definitionClicked ? 1 : 0);
}

// The bar used by the cases that press on a bar.
const auto B = BarId::XTick;
const auto none = std::nullopt;
INSTANTIATE_TEST_SUITE_P(
    Presses, PicturePresses,
    testing::Values(
        PressCase{"LeftAddsAndStartsPointerMode", MouseButton::Left, none,
                  false, "1.00\t2.00\r\n", ActiveObject::Bild,
                  FocusTarget::KeySink, false, false},
        PressCase{"RightOnlyStartsPointerMode", MouseButton::Right, none, false,
                  "", ActiveObject::Bild, FocusTarget::KeySink, false, false},
        PressCase{"MiddleOnlyStartsPointerMode", MouseButton::Middle, none,
                  false, "", ActiveObject::Bild, FocusTarget::KeySink, false,
                  false},
        PressCase{"OnABarGrabsItsAxis", MouseButton::Left, B, false, "",
                  ActiveObject::XAchse, FocusTarget::KeySink, true, false},
        PressCase{"LeftInTwoClickModeIsAClickOfIt", MouseButton::Left, none,
                  true, "", ActiveObject::XAchse, FocusTarget::Unchanged, false,
                  true},
        PressCase{"OnABarInTwoClickModeIsAClickThere", MouseButton::Right, B,
                  true, "", ActiveObject::XAchse, FocusTarget::Unchanged, false,
                  true}),
    [](const testing::TestParamInfo<PressCase>& info) {
      return info.param.name;
    });

// A press on a bar that was a click of the definition grabbed nothing: its
// release moves nothing either.
TEST(PicturePresses, ReleaseAfterADefinitionClickOnABarMovesNothing) {
  Form1State s;
  Form_Load(s);
  PicAchsen_Click(s);
  // The press is on the x axis bar, but in two-click mode it is taken as a click of the definition
  // and grabs nothing.
  imgBild_MouseDown(s, {MouseButton::Left, 600, 300, BarGrab{BarId::XAchse}},
                    '.');
  const Bars placed = s.bars;
  BarRelease(s.bars, s.drag, BarId::XAchse);
  EXPECT_EQ(s.bars.xAchse, placed.xAchse);
  EXPECT_EQ(s.bars.xTick, placed.xTick);
}

TEST(PicturePresses, AddBeforeAnyMoveAppendsAnEmptyLine) {
  Form1State s;
  // With no coordinates set and a default press, the appended line is just CR LF.
  imgBild_MouseDown(s, {}, '.');
  EXPECT_EQ(s.list.txtErg, "\r\n");
}

// Points from a click and from the Space key go the same way back.
TEST(PointUndoInTheWindow, UndoTakesBackEveryWayOfAdding) {
  Form1State s;
  Form_Load(s);
  s.lblCoords = "1.00\t2.00";
  imgBild_MouseDown(s, {MouseButton::Left, 600, 300, std::nullopt}, '.');
  s.lblCoords = "3.00\t4.00";
  FakePlatform platform;
  // Space adds a second point. The two undos then remove it and the clicked point, in reverse
  // order.
  RunKeyAction(s, platform, TasteAufForm(key::kSpace, 0));
  mnuUndo_Click(s, '.');
  EXPECT_EQ(s.list.txtErg, "1.00\t2.00\r\n");
  mnuUndo_Click(s, '.');
  EXPECT_EQ(s.list.txtErg, "");
  mnuRedo_Click(s, '.');
  EXPECT_EQ(s.list.txtErg, "1.00\t2.00\r\n");
  EXPECT_EQ(s.list.txtAvg,
            "x mean: 0.00 +/- 0.00\r\ny mean: 0.00 +/- 0.00\r\n"
            "length: 0.00 +/- 0.00");
}

}  // namespace
}  // namespace mnx
