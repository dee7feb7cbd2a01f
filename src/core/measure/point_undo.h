#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mnx {

// Where two texts differ: both begin with the same `position` bytes and end
// with the same bytes after the `removed` bytes of the first and the
// `inserted` bytes of the second. The bounds never split a UTF-8 character
// or a CR LF pair, so a text box can be given the same change line by line.
struct TextDifference {
  std::size_t position = 0;
  std::size_t removed = 0;
  std::size_t inserted = 0;
};

TextDifference DifferenceOf(std::string_view before, std::string_view after);

// What made a change of the list, for what undo and redo make of it.
enum class ListChangeKind { Points, Clear, HandEdit };

// How much a history keeps: the oldest steps are forgotten beyond maxSteps
// or once the text kept passes maxKeptBytes.
struct HistoryLimits {
  std::size_t maxSteps = 1000;
  std::size_t maxKeptBytes = 64 * 1024 * 1024;
};

// The undo history of the point list's text: every change is one step, kept
// as the text it replaced at its place, never as a copy of the list, so a
// list of millions of lines costs the history only what changed. The
// newest step is kept whatever its size, so a cls of any list can be taken
// back.
class ListHistory {
 public:
  ListHistory() = default;
  explicit ListHistory(HistoryLimits limits) : limits_(limits) {}

  // The program changed the list: at position, removed gave way to
  // inserted. A hand edit still open becomes a step of its own first, and
  // nothing undone can be put back any more.
  void Record(ListChangeKind kind, std::size_t position, std::string removed,
              std::string_view inserted);

  // One edit of the user's: the list went from before to after. Edits are
  // gathered into one open hand edit until CommitHandEdit.
  void HandEdited(std::string_view before, std::string_view after);

  // Makes the open hand edit one step; false when there is none or it
  // changed nothing in the end.
  bool CommitHandEdit();

  // Takes back the last step on list (after committing an open hand edit)
  // and says what the step was; nothing, and list unchanged, when there is
  // none or list no longer holds what the step left there.
  std::optional<ListChangeKind> Undo(std::string& list);

  // Puts back the step undone last, on the same terms.
  std::optional<ListChangeKind> Redo(std::string& list);

  // Forgets everything, for a list that was replaced as a whole.
  void Reset();

  bool CanUndo() const { return handEdit_.has_value() || !done_.empty(); }
  bool CanRedo() const { return !handEdit_.has_value() && !undone_.empty(); }

  // The text the history keeps, in bytes.
  std::size_t KeptBytes() const { return keptBytes_; }

 private:
  // A step as it can be applied to the list: the text at position that is
  // `length` bytes long (known by its hash) gives way to `text`. Applying
  // it gives the step that goes the other way.
  struct Step {
    ListChangeKind kind;
    std::size_t position;
    std::string text;
    std::size_t length;
    std::size_t hash;
  };
  // The open hand edit: at position, removed (the list's text before it)
  // is now inserted.
  struct HandEdit {
    std::size_t position;
    std::string removed;
    std::string inserted;
  };

  static std::optional<Step> Apply(Step& step, std::string& list);
  void Push(Step step);
  // Drops the oldest steps beyond the limits.
  void Forget();

  HistoryLimits limits_;
  std::deque<Step> done_;
  std::vector<Step> undone_;
  std::optional<HandEdit> handEdit_;
  std::size_t keptBytes_ = 0;
};

}  // namespace mnx
