/*
 * Drives key handling through two stages. TasteAufForm decides a KeyAction from a key code and
 * modifier bits, and RunKeyAction applies that action to a Form1State through a Platform; here the
 * Platform is a FakePlatform that records cursor moves and pastes. Table tests pin the decision
 * alone, then its effect on which object is active, on the axis bars and on the pointer. Every
 * state comes from StartedWith, so each effect is measured from what Form_Load leaves, with only
 * the active object changed. Arrow steps are 300, 100, 50 or 10 twips for no modifier, Shift, Ctrl
 * or both, and the pointer moves a fifth of that in pixels.
 */
#include "axes/key_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>

#include "app/form1_input.h"
#include "app/form1_state.h"
#include "fake_platform.h"

namespace mnx {
namespace {

using K = KeyActionKind;
// Modifier bits, combined with | in the cases; a set bit outside these three, such as 8, makes an
// arrow do nothing.
constexpr int kShift = modifier::kShift;
constexpr int kCtrl = modifier::kCtrl;
constexpr int kAlt = modifier::kAlt;

// One row of the decision table; name becomes the test's name, so it must stay unique and hold
// only letters and digits.
struct DecisionCase {
  std::string name;
  int keyCode;
  int shift;
  // A value-initialised KeyAction, written {}, is what the table expects for keys that do nothing;
  // Move rows also carry the arrow key and the step.
  KeyAction expected;
};

class KeyTableDecision : public testing::TestWithParam<DecisionCase> {};

TEST_P(KeyTableDecision, MapsKeyAndModifiersToAction) {
  const DecisionCase& c = GetParam();
  // Compares the whole KeyAction, so a Move with the wrong step or key fails as surely as a wrong
  // kind.
  EXPECT_EQ(TasteAufForm(c.keyCode, c.shift), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTableDecision,
    testing::Values(
        DecisionCase{"EnterAddsPoint", key::kEnter, 0, {K::AddPoint}},
        DecisionCase{
            "SpaceWithAltStillAddsPoint", key::kSpace, kAlt, {K::AddPoint}},
        DecisionCase{"ATogglesTwoClickWhateverTheModifiers",
                     key::kA,
                     kShift | kCtrl | kAlt,
                     {K::ToggleTwoClick}},
        DecisionCase{"HTogglesHelpWithCtrl", key::kH, kCtrl, {K::ToggleHelp}},
        DecisionCase{
            "ShiftTabStillSwitchesAxis", key::kTab, kShift, {K::SwitchAxis}},
        DecisionCase{"CtrlVPastes", key::kV, kCtrl, {K::PasteBitmap}},
        DecisionCase{"ShiftCtrlVDoesNotPaste", key::kV, kShift | kCtrl, {}},
        DecisionCase{"AltCtrlVDoesNotPaste", key::kV, kAlt | kCtrl, {}},
        DecisionCase{"PlainVDoesNothing", key::kV, 0, {}},
        DecisionCase{
            "RightAloneSteps300", key::kRight, 0, {K::Move, key::kRight, 300}},
        DecisionCase{"LeftWithShiftSteps100",
                     key::kLeft,
                     kShift,
                     {K::Move, key::kLeft, 100}},
        DecisionCase{"DownWithCtrlSteps50",
                     key::kDown,
                     kCtrl,
                     {K::Move, key::kDown, 50}},
        DecisionCase{"UpWithCtrlShiftSteps10",
                     key::kUp,
                     kCtrl | kShift,
                     {K::Move, key::kUp, 10}},
        DecisionCase{"ArrowWithAltAloneDoesNothing", key::kLeft, kAlt, {}},
        DecisionCase{
            "ArrowWithAltShiftDoesNothing", key::kUp, kAlt | kShift, {}},
        DecisionCase{
            "ArrowWithAltCtrlDoesNothing", key::kRight, kAlt | kCtrl, {}},
        DecisionCase{"ArrowWithAllModifiersDoesNothing",
                     key::kDown,
                     kAlt | kCtrl | kShift,
                     {}},
        DecisionCase{
            "ArrowWithUnknownModifierBitsDoesNothing", key::kDown, 8, {}},
        DecisionCase{"OtherLetterDoesNothing", 'B', 0, {}},
        DecisionCase{"F2IsAMenuShortcutNotAKeySinkKey", 113, 0, {}},
        DecisionCase{"NegativeKeyCodeDoesNothing", -39, 0, {}}),
    [](const testing::TestParamInfo<DecisionCase>& info) {
      return info.param.name;
    });

// A state after start-up with the given object active.
Form1State StartedWith(ActiveObject active) {
  Form1State s;
  Form_Load(s);
  // Set after Form_Load, so whatever object the load makes active is replaced by the one the case
  // asks for.
  s.verschiebeObjekt = active;
  return s;
}

struct SwitchCase {
  std::string name;
  int keyCode;
  int shift;
  // before is set through StartedWith and after is what RunKeyAction must leave; for example, Tab
  // turns XAchse into YAchse and back but leaves Bild as it is.
  ActiveObject before;
  ActiveObject after;
};

class KeyTableEffect : public testing::TestWithParam<SwitchCase> {};

TEST_P(KeyTableEffect, ChangesOnlyTheActiveObject) {
  const SwitchCase& c = GetParam();
  Form1State s = StartedWith(c.before);
  const Bars barsBefore = s.bars;
  FakePlatform platform;

  // Runs the decided action rather than a hand-made one, so the test covers the whole path from
  // key to state.
  RunKeyAction(s, platform, TasteAufForm(c.keyCode, c.shift));
  EXPECT_EQ(s.verschiebeObjekt, c.after);
  // Both bars must match exactly, because switching, pasting or an arrow with Alt may not shift or
  // resize an axis.
  EXPECT_EQ(s.bars.xAchse, barsBefore.xAchse);
  EXPECT_EQ(s.bars.yAchse, barsBefore.yAchse);
  // No recorded cursor moves: none of these keys may move the pointer, in Bild mode either.
  EXPECT_TRUE(platform.cursorMoves.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTableEffect,
    testing::Values(SwitchCase{"TabMakesYActiveAfterX", key::kTab, 0,
                               ActiveObject::XAchse, ActiveObject::YAchse},
                    SwitchCase{"TabMakesXActiveAfterY", key::kTab, 0,
                               ActiveObject::YAchse, ActiveObject::XAchse},
                    SwitchCase{"TabKeepsPointerMode", key::kTab, 0,
                               ActiveObject::Bild, ActiveObject::Bild},
                    SwitchCase{"EnterKeepsPointerMode", key::kEnter, 0,
                               ActiveObject::Bild, ActiveObject::Bild},
                    SwitchCase{"CtrlVKeepsTheActiveAxis", key::kV, kCtrl,
                               ActiveObject::XAchse, ActiveObject::XAchse},
                    SwitchCase{"ArrowWithAltMovesNothing", key::kRight, kAlt,
                               ActiveObject::XAchse, ActiveObject::XAchse},
                    SwitchCase{"ArrowWithAltMovesNoPointer", key::kRight, kAlt,
                               ActiveObject::Bild, ActiveObject::Bild}),
    [](const testing::TestParamInfo<SwitchCase>& info) {
      return info.param.name;
    });

// Unlike Tab, which leaves Bild active, the menu command makes XAchse active when coming from Bild
// and otherwise swaps X and Y.
TEST(MnuSwapAchse, MakesXActiveUnlessItAlreadyIs) {
  for (auto [before, after] :
       {std::pair{ActiveObject::XAchse, ActiveObject::YAchse},
        std::pair{ActiveObject::YAchse, ActiveObject::XAchse},
        std::pair{ActiveObject::Bild, ActiveObject::XAchse}}) {
    ActiveObject active = before;
    mnuSwapAchse(active);
    // Streams the starting object as a number, so a failing round names which of the three it was.
    EXPECT_EQ(active, after) << static_cast<int>(before);
  }
}

TEST(KeyTablePanels, KeysAAndHActLikeTheirPanelButtons) {
  Form1State s = StartedWith(ActiveObject::XAchse);
  FakePlatform platform;

  // In achsenDurchKlick and helpModus, -1 marks a mode as on and 0 as off.
  RunKeyAction(s, platform, TasteAufForm(key::kA, 0));
  EXPECT_EQ(s.modes.achsenDurchKlick, -1);
  EXPECT_TRUE(s.panels.picAchsenBorder);

  // Turning help on switches the two-click mode off, so the two modes are not both on after this
  // key.
  RunKeyAction(s, platform, TasteAufForm(key::kH, 0));
  EXPECT_EQ(s.modes.helpModus, -1);
  EXPECT_EQ(s.modes.achsenDurchKlick, 0);
  EXPECT_TRUE(s.panels.picHelpBorder);

  // A second H turns help off again and hides its border; the axis made active at start stays
  // active throughout.
  RunKeyAction(s, platform, TasteAufForm(key::kH, 0));
  EXPECT_EQ(s.modes.helpModus, 0);
  EXPECT_FALSE(s.panels.picHelpBorder);
  EXPECT_EQ(s.verschiebeObjekt, ActiveObject::XAchse);
}

// Shorthand for deciding and running one key in a single call.
void Press(Form1State& s, Platform& platform, int keyCode, int shift) {
  RunKeyAction(s, platform, TasteAufForm(keyCode, shift));
}

TEST(KeyTableList, SpaceAndEnterAppendThePointUnderThePointer) {
  Form1State s = StartedWith(ActiveObject::Bild);
  FakePlatform platform;
  // Each press appends the current lblCoords followed by \r\n to txtErg; Enter still adds a point
  // when Shift is held.
  s.lblCoords = "10.00\t20.00";
  Press(s, platform, key::kSpace, 0);
  s.lblCoords = "30.00\t40.00";
  Press(s, platform, key::kEnter, modifier::kShift);
  EXPECT_EQ(s.list.txtErg, "10.00\t20.00\r\n30.00\t40.00\r\n");
  // rfind at position 0 checks only that txtAvg starts with the mean of x, (10 + 30) / 2 = 20.00.
  EXPECT_EQ(s.list.txtAvg.rfind("x mean: 20.00", 0), 0u) << s.list.txtAvg;
}

TEST(KeyTablePaste, OnlyCtrlVPastesAndOnlyABitmap) {
  Form1State s = StartedWith(ActiveObject::XAchse);
  FakePlatform platform;
  // With no bitmap on the fake clipboard, Ctrl+V counts no paste.
  Press(s, platform, key::kV, modifier::kCtrl);
  EXPECT_EQ(platform.pastedBitmaps, 0);
  platform.clipboardHasBitmap = true;
  // A bitmap is there now, but adding Shift to Ctrl still decides no action.
  Press(s, platform, key::kV, modifier::kCtrl | modifier::kShift);
  EXPECT_EQ(platform.pastedBitmaps, 0);
  Press(s, platform, key::kV, modifier::kCtrl);
  EXPECT_EQ(platform.pastedBitmaps, 1);
  EXPECT_EQ(s.picture.bildBreitePixel, 0);
}

TEST(ArrowKeys, RightMovesActiveXBarAndItsEndFollows) {
  Form1State s = StartedWith(ActiveObject::XAchse);
  // Reference positions are derived from the bars, so comparing them before and after shows which
  // end of the X bar moved.
  const ReferencePositions before = ReferencePositionsOf(s.bars);
  const Bars barsBefore = s.bars;
  FakePlatform platform;

  Press(s, platform, key::kRight, 0);

  const ReferencePositions after = ReferencePositionsOf(s.bars);
  // No modifier steps 300 twips: the end xe and the tick's left both follow by 300 and the bar
  // grows by the same width, while the start xs stays.
  EXPECT_DOUBLE_EQ(after.xe, before.xe + 300);
  EXPECT_DOUBLE_EQ(after.xs, before.xs);
  EXPECT_FLOAT_EQ(s.bars.xTick.left, barsBefore.xTick.left + 300);
  EXPECT_FLOAT_EQ(s.bars.xAchse.width, barsBefore.xAchse.width + 300);
  // The Y tick is untouched, as only the active bar moves.
  EXPECT_EQ(s.bars.yTick, barsBefore.yTick);
  EXPECT_TRUE(platform.cursorMoves.empty());
}

TEST(ArrowKeys, CtrlShiftUpMovesActiveYBarTenTwipsUp) {
  Form1State s = StartedWith(ActiveObject::YAchse);
  const ReferencePositions before = ReferencePositionsOf(s.bars);
  const Bars barsBefore = s.bars;
  FakePlatform platform;

  // Ctrl with Shift is the finest step, 10 twips; Up lowers ye and yTick.top by 10 and leaves ys
  // where it was.
  Press(s, platform, key::kUp, kCtrl | kShift);

  const ReferencePositions after = ReferencePositionsOf(s.bars);
  EXPECT_DOUBLE_EQ(after.ye, before.ye - 10);
  EXPECT_DOUBLE_EQ(after.ys, before.ys);
  EXPECT_FLOAT_EQ(s.bars.yTick.top, barsBefore.yTick.top - 10);
  EXPECT_EQ(s.bars.xTick, barsBefore.xTick);
}

TEST(ArrowKeys, LeftAndDownMoveTheBarTheOtherWay) {
  Form1State s = StartedWith(ActiveObject::YAchse);
  const float left = s.bars.yAchse.left;
  const ReferencePositions before = ReferencePositionsOf(s.bars);
  FakePlatform platform;

  // Ctrl gives 50 twips and Shift 100: Left moves the Y bar's left by -50, and Down moves its end
  // ye by +100.
  Press(s, platform, key::kLeft, kCtrl);
  Press(s, platform, key::kDown, kShift);

  EXPECT_FLOAT_EQ(s.bars.yAchse.left, left - 50);
  EXPECT_DOUBLE_EQ(ReferencePositionsOf(s.bars).ye, before.ye + 100);
}

TEST(ArrowKeys, MoveTheActiveBarWhileTheBarsAreHidden) {
  Form1State s = StartedWith(ActiveObject::XAchse);
  // Hidden bars still take the step, so visibility does not gate the move.
  s.bars.visible = false;
  const float xTickLeft = s.bars.xTick.left;
  FakePlatform platform;

  Press(s, platform, key::kRight, 0);

  EXPECT_FLOAT_EQ(s.bars.xTick.left, xTickLeft + 300);
}

struct PointerCase {
  std::string name;
  int keyCode;
  int shift;
  // Screen pixels of the pointer after one key pressed from (500, 400).
  PixelPoint expected;
};

class PointerStep : public testing::TestWithParam<PointerCase> {};

TEST_P(PointerStep, MovesThePointerByAFifthOfTheStepInPixels) {
  const PointerCase& c = GetParam();
  Form1State s = StartedWith(ActiveObject::Bild);
  const Bars barsBefore = s.bars;
  FakePlatform platform;
  // The fake platform's cursor is where the pointer step starts.
  platform.cursor = {500, 400};

  Press(s, platform, c.keyCode, c.shift);

  // Exactly one recorded move per key, and the bars stay put, since Bild mode moves only the
  // pointer.
  EXPECT_EQ(platform.cursorMoves.size(), 1u);
  EXPECT_EQ(platform.cursor.x, c.expected.x);
  EXPECT_EQ(platform.cursor.y, c.expected.y);
  EXPECT_EQ(s.bars.xAchse, barsBefore.xAchse);
  EXPECT_EQ(s.bars.yAchse, barsBefore.yAchse);
}

// Steps are 300/5 = 60, 100/5 = 20, 50/5 = 10 and 10/5 = 2 pixels; Right and Down add them, Left
// and Up subtract them.
INSTANTIATE_TEST_SUITE_P(
    Keys, PointerStep,
    testing::Values(
        PointerCase{"RightAlone60", key::kRight, 0, {560, 400}},
        PointerCase{"LeftWithShift20", key::kLeft, kShift, {480, 400}},
        PointerCase{"DownWithCtrl10", key::kDown, kCtrl, {500, 410}},
        PointerCase{"UpWithCtrlShift2", key::kUp, kCtrl | kShift, {500, 398}}),
    [](const testing::TestParamInfo<PointerCase>& info) {
      return info.param.name;
    });

TEST(PointerStep, MayLeaveTheScreenButNotTheCoordinateRange) {
  Form1State s = StartedWith(ActiveObject::Bild);
  FakePlatform platform;

  // From (3, 1), Left takes away 60 and Shift+Up takes away 20, giving (-57, -19): positions left
  // of or above the screen are kept.
  platform.cursor = {3, 1};
  Press(s, platform, key::kLeft, 0);
  Press(s, platform, key::kUp, kShift);
  EXPECT_EQ(platform.cursor.x, -57);
  EXPECT_EQ(platform.cursor.y, -19);

  // INT_MAX - 5 plus 60 would overflow int, so the key moves nothing and records no cursor move.
  platform.cursor = {INT_MAX - 5, 0};
  platform.cursorMoves.clear();
  Press(s, platform, key::kRight, 0);
  EXPECT_TRUE(platform.cursorMoves.empty());
  EXPECT_EQ(platform.cursor.x, INT_MAX - 5);
}

// Zoomed in eight times, the finest step moves a bar an eighth as far in the
// fitted view's twips, the same 10 twips on the screen; the pointer's step
// is in screen pixels and stays.
TEST(ZoomedKeySteps, BarStepsShrinkWithTheZoomPointerStepsStay) {
  Form1State s = StartedWith(ActiveObject::YAchse);
  s.zoom = {8, {0, 0}};
  FakePlatform platform;
  const float before = s.bars.yAchse.left;
  // Ctrl+Shift+Right is a 10-twip step on screen, which at zoom 8 adds 10 / 8 = 1.25 twips to the
  // Y bar's left.
  RunKeyAction(s, platform, TasteAufForm(key::kRight, kCtrl | kShift));
  EXPECT_FLOAT_EQ(s.bars.yAchse.left - before, 10.0f / 8);
  // Same zoomed state in Bild mode: Up with Ctrl+Shift still moves the pointer 2 pixels, from 400
  // to 398.
  s.verschiebeObjekt = ActiveObject::Bild;
  platform.cursor = {500, 400};
  RunKeyAction(s, platform, TasteAufForm(key::kUp, kCtrl | kShift));
  EXPECT_EQ(platform.cursor.y, 398);
}

}  // namespace
}  // namespace mnx
