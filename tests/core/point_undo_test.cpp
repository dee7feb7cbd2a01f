/*
 * Checks the list history behind undo and redo. DifferenceOf reduces two texts to one changed span
 * (position, bytes removed, bytes inserted), widened so that it never splits a UTF-8 character or
 * a CRLF. ListHistory records such steps, gathers hand edits into one step on CommitHandEdit, and
 * applies steps to a list text with Undo and Redo, within limits on steps and kept bytes. The last
 * suite drives the window's handlers through whole sequences and checks the list and statistics
 * after each step.
 */
#include "measure/point_undo.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/form1_input.h"
#include "measure/statistics.h"

namespace mnx {
namespace {

// difference holds the expected position, removed and inserted counts, all in bytes.
struct DifferenceCase {
  const char* name;
  std::string before;
  std::string after;
  TextDifference difference;
};

class Difference : public testing::TestWithParam<DifferenceCase> {};

TEST_P(Difference, FindsTheChangedBytesWithoutCuttingCharactersOrLineEnds) {
  const DifferenceCase& c = GetParam();
  const TextDifference d = DifferenceOf(c.before, c.after);
  EXPECT_EQ(d.position, c.difference.position);
  EXPECT_EQ(d.removed, c.difference.removed);
  EXPECT_EQ(d.inserted, c.difference.inserted);
}

// In Same the position is 5, the full length, and nothing changes. In RepeatedCharacterTyped the
// common prefix is taken as long as possible, so the new 1 counts at position 2. In
// WholeCharacters the span starts at the shared first byte, position 1, with two bytes each way.
// In WholeLineEnds "1\r" is common, but the span starts before the CRLF: it removes both bytes and
// inserts the lone \r.
INSTANTIATE_TEST_SUITE_P(
    ListHistory, Difference,
    testing::Values(
        DifferenceCase{"Same", "1\t2\r\n", "1\t2\r\n", {5, 0, 0}},
        DifferenceCase{"Appended", "1\t2\r\n", "1\t2\r\n3\t4\r\n", {5, 0, 5}},
        DifferenceCase{"RepeatedCharacterTyped", "11", "111", {2, 0, 1}},
        DifferenceCase{
            "ReplacedInTheMiddle", "1\t2\r\n3\t4", "1\t9\r\n3\t4", {2, 1, 1}},
        // "ä" and "ö" share their first byte.
        DifferenceCase{
            "WholeCharacters", "a\xC3\xA4z", "a\xC3\xB6z", {1, 2, 2}},
        DifferenceCase{"WholeLineEnds", "1\r\n2", "1\r2", {1, 2, 1}},
        DifferenceCase{"EverythingRemoved", "1\t2\r\n", "", {0, 5, 0}}),
    [](const auto& info) { return info.param.name; });

// Hand edits gathered over many keys, at different places of the list, are
// one step that undo and redo apply exactly.
TEST(ListHistory, GatheredHandEditsUndoAndRedoExactly) {
  // The fixed seed makes all 300 runs repeatable. Each run makes 1 to 8 random edits on a text
  // with CRLFs and a two-byte character, then checks one Undo and one Redo.
  std::mt19937 random(7);
  const std::vector<std::string> pieces{"1", "\r\n", "\t", "\xC3\xA4", "22.5"};
  for (int run = 0; run < 300; ++run) {
    const std::string original = "10.00\t20.00\r\n30.00\t40.00\r\n\xC3\xA4\r\n";
    std::string list = original;
    ListHistory history;
    const int edits = 1 + int(random() % 8);
    for (int i = 0; i < edits; ++i) {
      std::string next = list;
      // at runs from 0 up to the size, so text can also be added at the very end.
      std::size_t at = random() % (next.size() + 1);
      // gone is capped so that the erase never reaches past the end.
      const std::size_t gone =
          std::min<std::size_t>(random() % 4, next.size() - at);
      next.erase(at, gone);
      // Only the first 0, 1 or 2 bytes of a piece go in. Half a CRLF or half the two-byte
      // character can therefore land anywhere, just as an erase can cut one.
      next.insert(at, pieces[random() % pieces.size()].substr(0, random() % 3));
      // Each keystroke is reported as the text before and after it; none of them becomes a step
      // until CommitHandEdit.
      history.HandEdited(list, next);
      list = next;
    }
    const std::string edited = list;
    // A false return must mean that the edits ended on the original text.
    if (!history.CommitHandEdit()) {
      EXPECT_EQ(edited, original);
      continue;
    }
    // Undo must give back the exact original bytes and Redo the edited ones, however scattered the
    // edits were.
    ASSERT_TRUE(history.Undo(list));
    ASSERT_EQ(list, original) << "run " << run;
    ASSERT_TRUE(history.Redo(list));
    ASSERT_EQ(list, edited) << "run " << run;
  }
}

TEST(ListHistory, ListChangedBehindItsBackIsLeftAlone) {
  ListHistory history;
  std::string list = "1\t2\r\n";
  // Record takes the kind, position, removed text and inserted text; here the whole text is
  // inserted at 0. The list is then changed without the history seeing it.
  history.Record(ListChangeKind::Points, 0, {}, list);
  list = "typed";
  EXPECT_FALSE(history.Undo(list));
  EXPECT_EQ(list, "typed");
}

TEST(ListHistory, OldestStepsGoBeyondTheLimitsButTheNewestStays) {
  ListHistory history(HistoryLimits{.maxSteps = 3, .maxKeptBytes = 10});
  std::string list;
  for (const char* point : {"1\r\n", "2\r\n", "3\r\n", "4\r\n"}) {
    history.Record(ListChangeKind::Points, list.size(), {}, point);
    list += point;
  }
  // The oldest of the four steps went beyond the limit of 3. So three Undos work, the fourth
  // fails, and "1\r\n" remains.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(history.Undo(list));
  EXPECT_FALSE(history.Undo(list));
  EXPECT_EQ(list, "1\r\n");

  list = "a list longer than the limit\r\n";
  // The cleared text is 30 bytes, beyond the 10-byte limit, yet it is kept while this is the
  // newest step.
  history.Record(ListChangeKind::Clear, 0, list, {});
  list.clear();
  EXPECT_EQ(history.KeptBytes(), 30u);
  // The newer step makes the clear an old one, so its 30 bytes are dropped. The new step's 3
  // inserted bytes leave KeptBytes at 0.
  history.Record(ListChangeKind::Points, 0, {}, "5\r\n");
  list = "5\r\n";
  EXPECT_EQ(history.KeptBytes(), 0u);
  // Only the newest step is left: one Undo removes "5\r\n" and the next finds nothing to undo.
  EXPECT_TRUE(history.Undo(list));
  EXPECT_FALSE(history.Undo(list));
  EXPECT_EQ(list, "");
}

// A long list: its steps keep what changed, and a cls taken back leaves no
// copy of the list behind.
TEST(ListHistory, KeepsOnlyWhatChangedOfALongList) {
  PointList list;
  // 50,000 lines of 19 bytes each make a list of 950,000 bytes.
  for (int i = 0; i < 50000; ++i) list.txtErg += "12345.67\t89012.34\r\n";
  const std::string original = list.txtErg;
  const Calibration calibration;
  const TiltCompensation tilt;
  const std::string point = "1.00\t2.00";
  AppendPoints(list, std::span(&point, 1), calibration, tilt, '.');
  std::string typed = list.txtErg;
  typed.insert(typed.size() / 2, "7");
  EditPoints(list, typed);
  CommitHandEdit(list, calibration, tilt, '.');
  // Under 100 kept bytes after an append and a one-byte hand edit means the steps hold only the
  // changed bytes.
  EXPECT_LT(list.history.KeptBytes(), 100u);
  ClearPoints(list);
  // Undoing the clear restores the whole list, yet the kept bytes stay under 100. The next two
  // Undos take back the hand edit and then the append.
  EXPECT_TRUE(UndoListChange(list, calibration, tilt, '.'));
  EXPECT_LT(list.history.KeptBytes(), 100u);
  EXPECT_TRUE(UndoListChange(list, calibration, tilt, '.'));
  EXPECT_TRUE(UndoListChange(list, calibration, tilt, '.'));
  // EXPECT_TRUE on == keeps a failure from printing two texts of about 950,000 bytes.
  EXPECT_TRUE(list.txtErg == original);
}

// The window's list through a sequence of changes. After each step the
// list must read as given, and the statistics must be those of the list
// text, empty after a cls, or (while typing) as they were.
enum class Do { Add, Trace, Cls, Type, Pause, Undo, Redo };
// OfTheList means recomputed from the list text, Empty means after a cls, and AsBefore means
// unchanged from before the step, as while typing.
enum class Stats { OfTheList, Empty, AsBefore };

struct ListStep {
  Do action;
  std::string text;  // the point to add or trace, or the list typed
  std::string list;
  Stats stats = Stats::OfTheList;
};

struct SequenceCase {
  const char* name;
  std::vector<ListStep> steps;
};

const std::string A = "0.00\t0.00\r\n";
const std::string B = "3.00\t4.00\r\n";
const std::string C = "10.00\t10.00\r\n";
const std::string D = "16.00\t18.00\r\n";

// The coordinate text of a line: what Add appends it from.
std::string Point(const std::string& line) {
  return line.substr(0, line.size() - 2);
}

class ListSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(ListSequence, StatisticsFollowEveryChangeOfTheList) {
  Form1State s;
  const char separator = '.';
  int number = 0;
  for (const ListStep& step : GetParam().steps) {
    ++number;
    // Taken before the step, for the AsBefore check.
    const std::string statistics = s.list.txtAvg;
    switch (step.action) {
      case Do::Add:
        // The point goes in through the window's handler, with lblCoords holding the coordinates.
        s.lblCoords = Point(step.text);
        cmdAdd_Click(s, separator);
        break;
      case Do::Trace: {
        std::vector<std::string> lines;
        // Splits the text at each CRLF into lines without their ends; every Trace text in the
        // cases ends with a CRLF.
        for (std::size_t at = 0; at < step.text.size();) {
          const std::size_t end = step.text.find("\r\n", at);
          lines.push_back(step.text.substr(at, end - at));
          at = end + 2;
        }
        AppendPoints(s.list, lines, s.calibration, s.tilt, separator);
        break;
      }
      case Do::Cls:
        ClearPoints(s.list);
        break;
      case Do::Type:
        EditPoints(s.list, step.text);
        break;
      case Do::Pause:
        CommitHandEdit(s.list, s.calibration, s.tilt, separator);
        break;
      case Do::Undo:
        mnuUndo_Click(s, separator);
        break;
      case Do::Redo:
        mnuRedo_Click(s, separator);
        break;
    }
    ASSERT_EQ(s.list.txtErg, step.list) << "step " << number;
    const std::string expected =
        step.stats == Stats::Empty ? ""
        : step.stats == Stats::AsBefore
            ? statistics
            : Mean_X_und_Y_ausrechnen(s.list.txtErg, "0.00", "0.00", separator,
                                      s.tilt);
    ASSERT_EQ(s.list.txtAvg, expected) << "step " << number;
  }
}

// An Undo or Redo with nothing left changes nothing, and a cls is one step. Pending typing is
// undone by an Undo, and before an Add it becomes its own step, so in AddWhileTyping the added
// "\t4.00" continues the typed "3.00". Typing that ends where it began is no step. A new change or
// new typing after an Undo ends the redos, so the undone C never returns.
INSTANTIATE_TEST_SUITE_P(
    ListHistory, ListSequence,
    testing::Values(SequenceCase{"AddsGoBackAndComeAgain",
                                 {{Do::Add, A, A},
                                  {Do::Add, B, A + B},
                                  {Do::Undo, "", A},
                                  {Do::Undo, "", ""},
                                  {Do::Undo, "", ""},
                                  {Do::Redo, "", A},
                                  {Do::Redo, "", A + B},
                                  {Do::Redo, "", A + B}}},
                    SequenceCase{"ClsIsOneStep",
                                 {{Do::Add, A, A},
                                  {Do::Add, B, A + B},
                                  {Do::Cls, "", "", Stats::Empty},
                                  {Do::Undo, "", A + B},
                                  {Do::Redo, "", "", Stats::Empty},
                                  {Do::Undo, "", A + B},
                                  {Do::Undo, "", A}}},
                    SequenceCase{"ManyTracedLinesAreOneStep",
                                 {{Do::Add, A, A},
                                  {Do::Trace, B + C + D, A + B + C + D},
                                  {Do::Undo, "", A},
                                  {Do::Redo, "", A + B + C + D}}},
                    SequenceCase{"HandEditBecomesAStepWhenTypingPauses",
                                 {{Do::Add, A, A},
                                  {Do::Add, B, A + B},
                                  {Do::Type, A + "6.00\t4.00\r\n",
                                   A + "6.00\t4.00\r\n", Stats::AsBefore},
                                  {Do::Type, A + "6.00\t8.00\r\n",
                                   A + "6.00\t8.00\r\n", Stats::AsBefore},
                                  {Do::Pause, "", A + "6.00\t8.00\r\n"},
                                  {Do::Undo, "", A + B},
                                  {Do::Redo, "", A + "6.00\t8.00\r\n"}}},
                    SequenceCase{"UndoWhileTypingTakesBackTheTyping",
                                 {{Do::Add, A, A},
                                  {Do::Add, B, A + B},
                                  {Do::Type, A, A, Stats::AsBefore},
                                  {Do::Undo, "", A + B},
                                  {Do::Undo, "", A}}},
                    SequenceCase{
                        "AddWhileTypingKeepsTheTypingAsAStep",
                        {{Do::Add, A, A},
                         {Do::Type, A + "3.00", A + "3.00", Stats::AsBefore},
                         {Do::Add, "\t4.00\r\n", A + "3.00\t4.00\r\n"},
                         {Do::Undo, "", A + "3.00"},
                         {Do::Undo, "", A}}},
                    SequenceCase{"TypingThatChangesNothingIsNoStep",
                                 {{Do::Add, A, A},
                                  {Do::Type, A + "x", A + "x", Stats::AsBefore},
                                  {Do::Type, A, A, Stats::AsBefore},
                                  {Do::Pause, "", A, Stats::AsBefore},
                                  {Do::Undo, "", ""}}},
                    SequenceCase{"AChangeAfterUndoEndsRedo",
                                 {{Do::Add, A, A},
                                  {Do::Add, B, A + B},
                                  {Do::Undo, "", A},
                                  {Do::Add, C, A + C},
                                  {Do::Redo, "", A + C},
                                  {Do::Undo, "", A},
                                  {Do::Type, A + "x", A + "x", Stats::AsBefore},
                                  {Do::Redo, "", A + "x"},
                                  {Do::Undo, "", A},
                                  {Do::Undo, "", ""}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace mnx
