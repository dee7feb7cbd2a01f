#include "app/form1_input.h"

#include <gtest/gtest.h>

#include <string>

namespace mnx {
namespace {

struct PressCase {
  std::string name;
  MouseButton button;
  bool twoClickOn;
  std::string list;  // the point list afterwards
  ActiveObject active;
  FocusTarget focus;
};

class PicturePress : public testing::TestWithParam<PressCase> {};

TEST_P(PicturePress, DecidesBetweenPointPointerModeAndTwoClick) {
  const PressCase& c = GetParam();
  Form1State s;
  Form_Load(s);
  if (c.twoClickOn) PicAchsen_Click(s);
  s.lblCoords = "1.00\t2.00";
  EXPECT_EQ(imgBild_MouseDown(s, c.button, 600, 300, '.'), c.focus);
  EXPECT_EQ(s.list.txtErg, c.list);
  EXPECT_EQ(s.verschiebeObjekt, c.active);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PicturePress,
    testing::Values(
        PressCase{"LeftAddsAndStartsPointerMode", MouseButton::Left, false,
                  "1.00\t2.00\r\n", ActiveObject::Bild, FocusTarget::KeySink},
        PressCase{"RightOnlyStartsPointerMode", MouseButton::Right, false, "",
                  ActiveObject::Bild, FocusTarget::KeySink},
        PressCase{"MiddleOnlyStartsPointerMode", MouseButton::Middle, false, "",
                  ActiveObject::Bild, FocusTarget::KeySink},
        PressCase{"LeftInTwoClickModeIsAClickOfIt", MouseButton::Left, true, "",
                  ActiveObject::XAchse, FocusTarget::Unchanged}),
    [](const testing::TestParamInfo<PressCase>& info) {
      return info.param.name;
    });

TEST(PicturePress, AddBeforeAnyMoveAppendsAnEmptyLine) {
  Form1State s;
  imgBild_MouseDown(s, MouseButton::Left, 0, 0, '.');
  EXPECT_EQ(s.list.txtErg, "\r\n");
}

}  // namespace
}  // namespace mnx
