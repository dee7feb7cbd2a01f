/*
 * Tests for the question asked before unsaved work would be lost by closing, opening another file
 * or pasting a picture. SavedWork::Take records a snapshot of a Form1State, and each question
 * compares the state at that moment with the snapshot. The tests expect the point list,
 * calibration fields and bar markers to count as work, and statistics text and the window's place
 * not to. When work has changed, a picture path decides whether saving is offered:
 * SaveDiscardCancel with a path, DiscardCancel without one.
 */
#include "documents/unsaved_work.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fake_platform.h"
#include "temp_folder.h"

namespace mnx {
namespace {

// One edit made after the snapshot, with the question it should bring; name also becomes the
// test's name through the generator below.
struct ChangeCase {
  std::string name;
  std::function<void(Form1State&)> change;
  CloseQuestion question;
};

class ClosingAfter : public testing::TestWithParam<ChangeCase> {};

TEST_P(ClosingAfter, AsksOnlyWhenWorkWouldBeLost) {
  Form1State s;
  // The path is set before Take so a later change has a project to be saved into; only the
  // NoPicturePathToSaveBy case takes it away again.
  s.picture.lblpfad = "/daten/kurve.bmp";
  s.list.txtErg = "1\t2\r\n";
  SavedWork saved;
  saved.Take(s);
  // Each change runs on the state after the snapshot, so the question sees exactly that one edit.
  GetParam().change(s);
  EXPECT_EQ(FrageBeimSchließen(s, saved), GetParam().question);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ClosingAfter,
    testing::Values(
        ChangeCase{"Nothing", [](Form1State&) {}, CloseQuestion::None},
        ChangeCase{"PointAdded",
                   [](Form1State& s) { s.list.txtErg += "3\t4\r\n"; },
                   CloseQuestion::SaveDiscardCancel},
        ChangeCase{"PointEditedToTheSameLength",
                   [](Form1State& s) { s.list.txtErg = "1\t3\r\n"; },
                   CloseQuestion::SaveDiscardCancel},
        ChangeCase{"ListCleared", [](Form1State& s) { s.list.txtErg.clear(); },
                   CloseQuestion::SaveDiscardCancel},
        ChangeCase{"StartValueTyped",
                   [](Form1State& s) { s.calibration.startX = "5"; },
                   CloseQuestion::SaveDiscardCancel},
        ChangeCase{"FormatTyped",
                   [](Form1State& s) { s.calibration.formatY = "0.0"; },
                   CloseQuestion::SaveDiscardCancel},
        ChangeCase{"LogAxisTicked",
                   [](Form1State& s) { s.calibration.logY = true; },
                   CloseQuestion::SaveDiscardCancel},
        ChangeCase{"MarkerDragged",
                   [](Form1State& s) { s.bars.yTick.top += 15; },
                   CloseQuestion::SaveDiscardCancel},
        ChangeCase{"NoPicturePathToSaveBy",
                   [](Form1State& s) {
                     // The point alone would bring SaveDiscardCancel; clearing the path as well
                     // leaves nothing to save into, so only discarding or cancelling is offered.
                     s.list.txtErg += "3\t4\r\n";
                     s.picture.lblpfad.clear();
                   },
                   CloseQuestion::DiscardCancel},
        ChangeCase{"StatisticsAndWindowAreNoWork",
                   [](Form1State& s) {
                     // Neither the statistics line nor a moved window is expected to count as
                     // work.
                     s.list.txtAvg = "dx: 1";
                     s.window.outer.left += 300;
                   },
                   CloseQuestion::None},
        ChangeCase{"ChangedAndBackAgain",
                   [](Form1State& s) {
                     // None is expected because the final value matches what Take recorded: a
                     // field that was changed and set back reads as unchanged.
                     s.calibration.endeX = "7";
                     s.calibration.endeX = "100";
                   },
                   CloseQuestion::None}),
    [](const testing::TestParamInfo<ChangeCase>& info) {
      return info.param.name;
    });

// A second Take replaces the snapshot, so changes made before it no longer count as unsaved.
TEST(SavedWork, TakingAgainForgetsEarlierChanges) {
  Form1State s;
  s.picture.lblpfad = "kurve.bmp";
  SavedWork saved;
  saved.Take(s);
  s.list.txtErg = "1\t2\r\n";
  ASSERT_EQ(FrageBeimSchließen(s, saved), CloseQuestion::SaveDiscardCancel);
  saved.Take(s);
  EXPECT_EQ(FrageBeimSchließen(s, saved), CloseQuestion::None);
}

// Opening another file over a point taken since the last save asks as
// closing does, unless the file opens nothing and so replaces nothing.
struct OpenCase {
  std::string name;
  std::string file;  // in a folder with "anders.mnx", "leer.mnx", "ordner"
  bool pointTaken;
  CloseQuestion question;
};

class OpeningOver : public testing::TestWithParam<OpenCase> {};

TEST_P(OpeningOver, AsksOnlyWhenWorkWouldBeReplaced) {
  TempFolder folder;
  // anders.mnx names a picture, leer.mnx is empty, and ordner is a folder holding a file;
  // fehlt.mnx is never written, so it stays missing.
  folder.Write("anders.mnx", "Bild:anders.png\r\n");
  folder.Write("leer.mnx", "");
  folder.Write("ordner/bild.png", "PNG");
  Form1State s;
  // The current picture sits in the same folder, so the kurve.png case reopens a file of the same
  // name and still asks.
  s.picture.lblpfad = folder / "kurve.png";
  SavedWork saved;
  saved.Take(s);
  if (GetParam().pointTaken) s.list.txtErg += "1\t2\r\n";
  // The chosen name is joined to the folder, and the question depends on whether that file would
  // open anything.
  EXPECT_EQ(QuestionBeforeOpening(s, saved, folder / GetParam().file),
            GetParam().question);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpeningOver,
    testing::Values(
        OpenCase{"NothingToLose", "anders.png", false, CloseQuestion::None},
        OpenCase{"Picture", "anders.png", true,
                 CloseQuestion::SaveDiscardCancel},
        OpenCase{"PictureOfTheSameName", "kurve.png", true,
                 CloseQuestion::SaveDiscardCancel},
        OpenCase{"Project", "anders.mnx", true,
                 CloseQuestion::SaveDiscardCancel},
        OpenCase{"EmptyProjectOpensNothing", "leer.mnx", true,
                 CloseQuestion::None},
        OpenCase{"MissingProjectOpensNothing", "fehlt.mnx", true,
                 CloseQuestion::None},
        OpenCase{"FolderOpensNothing", "ordner", true, CloseQuestion::None}),
    [](const testing::TestParamInfo<OpenCase>& info) {
      return info.param.name;
    });

// A default Form1State has no picture path, so unsaved work here can only be discarded or kept by
// cancelling.
TEST(PastingOver, AsksOnlyWithAPictureOnTheClipboard) {
  Form1State s;
  SavedWork saved;
  saved.Take(s);
  FakePlatform platform;
  platform.clipboardHasBitmap = true;
  EXPECT_EQ(QuestionBeforePasting(s, saved, platform), CloseQuestion::None);
  s.list.txtErg = "1\t2\r\n";
  // Without a picture path the work has no project to be saved into.
  EXPECT_EQ(QuestionBeforePasting(s, saved, platform),
            CloseQuestion::DiscardCancel);
  // Without a bitmap on the clipboard nothing would be pasted, so no question comes even with a
  // point unsaved.
  platform.clipboardHasBitmap = false;
  EXPECT_EQ(QuestionBeforePasting(s, saved, platform), CloseQuestion::None);
}

}  // namespace
}  // namespace mnx
