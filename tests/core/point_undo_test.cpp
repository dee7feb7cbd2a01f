#include "measure/point_undo.h"

#include <gtest/gtest.h>

#include <string>

namespace mnx {
namespace {

class PointUndoTest : public testing::Test {
 protected:
  // What Add does to the list, recorded for undo.
  void Add(const std::string& coordinates) {
    list += coordinates + "\r\n";
    undo.Appended(coordinates + "\r\n");
  }

  std::string list;
  PointUndo undo;
};

TEST_F(PointUndoTest, UndoTakesBackInReverseAndRedoPutsBack) {
  Add("1.00\t2.00");
  Add("3.00\t4.00");
  EXPECT_TRUE(undo.Undo(list));
  EXPECT_EQ(list, "1.00\t2.00\r\n");
  EXPECT_TRUE(undo.Undo(list));
  EXPECT_EQ(list, "");
  EXPECT_FALSE(undo.Undo(list));
  EXPECT_TRUE(undo.Redo(list));
  EXPECT_TRUE(undo.Redo(list));
  EXPECT_EQ(list, "1.00\t2.00\r\n3.00\t4.00\r\n");
  EXPECT_FALSE(undo.Redo(list));
}

TEST_F(PointUndoTest, AnAddEndsWhatRedoCanPutBack) {
  Add("1.00\t2.00");
  Add("3.00\t4.00");
  undo.Undo(list);
  Add("5.00\t6.00");
  EXPECT_FALSE(undo.Redo(list));
  EXPECT_EQ(list, "1.00\t2.00\r\n5.00\t6.00\r\n");
  EXPECT_TRUE(undo.Undo(list));
  EXPECT_TRUE(undo.Undo(list));
  EXPECT_EQ(list, "");
}

TEST_F(PointUndoTest, AnEditedEndOfTheListIsNeverTakenAway) {
  Add("1.00\t2.00");
  list += "typed";
  EXPECT_FALSE(undo.Undo(list));
  EXPECT_EQ(list, "1.00\t2.00\r\ntyped");
}

TEST_F(PointUndoTest, UndoRestoresALineWhoseBreakWasRemoved) {
  list = "1.00\t2.00";
  Add("3.00\t4.00");
  EXPECT_TRUE(undo.Undo(list));
  EXPECT_EQ(list, "1.00\t2.00");
}

TEST_F(PointUndoTest, ResetForgetsAReplacedList) {
  Add("1.00\t2.00");
  undo.Reset();
  EXPECT_FALSE(undo.Undo(list));
  EXPECT_FALSE(undo.Redo(list));
}

TEST(PointUndoOnTheList, StatisticsFollowTheList) {
  PointList list;
  PointUndo undo;
  const TiltCompensation tilt;
  for (const char* point : {"0.00\t0.00", "3.00\t4.00"}) {
    AddPoint(list, point, "0.00", "0.00", '.', tilt);
    undo.Appended(std::string(point) + "\r\n");
  }
  const std::string paired = list.txtAvg;
  EXPECT_TRUE(UndoPoint(list, undo, "0.00", "0.00", '.', tilt));
  EXPECT_EQ(list.txtAvg,
            "x mean: 0.00 +/- 0.00\r\ny mean: 0.00 +/- 0.00\r\n"
            "length: 0.00 +/- 0.00");
  EXPECT_TRUE(RedoPoint(list, undo, "0.00", "0.00", '.', tilt));
  EXPECT_EQ(list.txtAvg, paired);
  EXPECT_FALSE(RedoPoint(list, undo, "0.00", "0.00", '.', tilt));
  EXPECT_EQ(list.txtAvg, paired);
}

}  // namespace
}  // namespace mnx
