/*
 * Records changes of the point list text as reversible steps and applies them for undo and redo.
 * DifferenceOf finds the changed middle of two texts, trimmed to character and CR LF bounds.
 * HandEdited merges successive user edits into one open HandEdit, which CommitHandEdit trims into
 * a Step, while Record makes a Step directly. A Step stores the replaced text plus the length and
 * hash of what now stands there; Apply checks that hash, swaps the texts and returns the opposite
 * Step, which moves between done_ and undone_. keptBytes_ counts the text held by all steps, and
 * Forget trims the oldest done steps against the limits.
 */
#include "measure/point_undo.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace mnx {

namespace {

// Lists run to megabytes: whole blocks are compared first.
constexpr std::size_t kBlock = 4096;

// Compares whole blocks with memcmp while a full block fits, then goes on byte by byte from the
// first block that differs.
std::size_t CommonPrefix(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i + kBlock <= n &&
         std::memcmp(a.data() + i, b.data() + i, kBlock) == 0) {
    i += kBlock;
  }
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// The common end of a and b, at most limit bytes long.
std::size_t CommonSuffix(std::string_view a, std::string_view b,
                         std::size_t limit) {
  // Compares backwards from both ends; limit keeps the suffix from overlapping the prefix.
  const char* endA = a.data() + a.size();
  const char* endB = b.data() + b.size();
  std::size_t i = 0;
  while (i + kBlock <= limit &&
         std::memcmp(endA - i - kBlock, endB - i - kBlock, kBlock) == 0) {
    i += kBlock;
  }
  while (i < limit &&
         endA[-1 - std::ptrdiff_t(i)] == endB[-1 - std::ptrdiff_t(i)]) {
    ++i;
  }
  return i;
}

// True when a bound at `at` would cut a character or a CR LF pair of text.
bool Cuts(std::string_view text, std::size_t at) {
  if (at == 0 || at >= text.size()) return false;
  // A UTF-8 continuation byte has the form 10xxxxxx, so a bound before it would split a multi-byte
  // character.
  const bool continuation =
      (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
  return continuation || (text[at - 1] == '\r' && text[at] == '\n');
}

// Steps keep only this hash of the text they expect to find, and a matching hash is taken as that
// text being there.
std::size_t Hash(std::string_view text) {
  return std::hash<std::string_view>{}(text);
}

}  // namespace

TextDifference DifferenceOf(std::string_view before, std::string_view after) {
  // The prefix moves back until it is a bound in both texts. For example, "x\r\n" against "x\rz"
  // gives prefix 2, which splits CR LF in the first text, so it becomes 1 and the result is "\r\n"
  // removed and "\rz" inserted.
  std::size_t prefix = CommonPrefix(before, after);
  while (Cuts(before, prefix) || Cuts(after, prefix)) --prefix;
  // For example, "aa" against "aaa" has prefix 2, which leaves no room for a suffix, so the result
  // is 0 removed and 1 inserted at 2.
  const std::size_t rest = std::min(before.size(), after.size()) - prefix;
  std::size_t suffix = CommonSuffix(before, after, rest);
  while (suffix > 0 && (Cuts(before, before.size() - suffix) ||
                        Cuts(after, after.size() - suffix))) {
    --suffix;
  }
  // Neither length can underflow, because prefix plus suffix is at most the shorter size.
  return {prefix, before.size() - prefix - suffix,
          after.size() - prefix - suffix};
}

void ListHistory::Record(ListChangeKind kind, std::size_t position,
                         std::string removed, std::string_view inserted) {
  // Committing first keeps the steps in the order they happened, since the hand edit came before
  // this change.
  CommitHandEdit();
  if (removed.empty() && inserted.empty()) return;
  // Undo expects to find inserted, known by its length and hash, at position and puts removed back
  // there.
  Push({kind, position, std::move(removed), inserted.size(), Hash(inserted)});
}

void ListHistory::HandEdited(std::string_view before, std::string_view after) {
  const TextDifference d = DifferenceOf(before, after);
  if (d.removed == 0 && d.inserted == 0) return;
  // An open edit that before does not hold was lost behind our back; the
  // new edit starts afresh rather than reading beyond the text.
  if (handEdit_ &&
      handEdit_->position + handEdit_->inserted.size() > before.size()) {
    handEdit_.reset();
  }
  if (!handEdit_) {
    // The first edit opens with only the changed bytes of both texts.
    handEdit_ =
        HandEdit{d.position, std::string(before.substr(d.position, d.removed)),
                 std::string(after.substr(d.position, d.inserted))};
    return;
  }
  // The open edit grows to cover both. Outside it, before still holds the
  // list's text from before the edit.
  HandEdit& e = *handEdit_;
  // openEnd is where the open edit's text ends in before; the merged range runs from the lower
  // start to the higher end of it and the new change, all in before's terms.
  const std::size_t openEnd = e.position + e.inserted.size();
  const std::size_t start = std::min(e.position, d.position);
  const std::size_t end = std::max(openEnd, d.position + d.removed);
  // For example, an open edit at 5 inserting "ab" and a "c" typed at 7 give start 5 and end 7, so
  // removed stays "" and inserted becomes "abc".
  std::string removed(before.substr(start, e.position - start));
  removed += e.removed;
  removed += before.substr(openEnd, end - openEnd);
  e.removed = std::move(removed);
  // The merged range spans end minus start bytes in before and is d.inserted minus d.removed bytes
  // longer in after. Unchanged bytes between two far-apart edits go into both texts;
  // CommitHandEdit trims common bytes only at the ends.
  e.inserted = after.substr(start, end - start - d.removed + d.inserted);
  e.position = start;
}

bool ListHistory::CommitHandEdit() {
  if (!handEdit_) return false;
  // The edit is closed before Push, whether or not it yields a step.
  const HandEdit e = std::move(*handEdit_);
  handEdit_.reset();
  // Typing that put back what it took away is no change.
  const TextDifference d = DifferenceOf(e.removed, e.inserted);
  if (d.removed == 0 && d.inserted == 0) return false;
  const std::string_view inserted =
      std::string_view(e.inserted).substr(d.position, d.inserted);
  Push({ListChangeKind::HandEdit, e.position + d.position,
        e.removed.substr(d.position, d.removed), inserted.size(),
        Hash(inserted)});
  return true;
}

std::optional<ListChangeKind> ListHistory::Undo(std::string& list) {
  CommitHandEdit();
  if (done_.empty()) return std::nullopt;
  // The size is read before Apply, which may move the step's text out.
  const std::size_t kept = done_.back().text.size();
  std::optional<Step> back = Apply(done_.back(), list);
  // On failure the step stays where it is and the list is unchanged.
  if (!back) return std::nullopt;
  // The step's own text leaves the count and the opposite step's text enters it.
  keptBytes_ = keptBytes_ - kept + back->text.size();
  done_.pop_back();
  undone_.push_back(std::move(*back));
  Forget();
  return undone_.back().kind;
}

// Same bookkeeping as Undo, with the two stacks swapped.
std::optional<ListChangeKind> ListHistory::Redo(std::string& list) {
  CommitHandEdit();
  if (undone_.empty()) return std::nullopt;
  const std::size_t kept = undone_.back().text.size();
  std::optional<Step> back = Apply(undone_.back(), list);
  if (!back) return std::nullopt;
  keptBytes_ = keptBytes_ - kept + back->text.size();
  undone_.pop_back();
  done_.push_back(std::move(*back));
  Forget();
  return done_.back().kind;
}

void ListHistory::Reset() {
  done_.clear();
  undone_.clear();
  handEdit_.reset();
  keptBytes_ = 0;
}

std::optional<ListHistory::Step> ListHistory::Apply(Step& step,
                                                    std::string& list) {
  // Position is checked first, so the subtraction cannot wrap and the sum that could overflow is
  // never formed.
  if (step.position > list.size() ||
      step.length > list.size() - step.position) {
    return std::nullopt;
  }
  const std::string_view now =
      std::string_view(list).substr(step.position, step.length);
  // A different hash means the list changed outside the history, so the step is refused rather
  // than applied at the wrong place.
  if (Hash(now) != step.hash) return std::nullopt;
  Step back{step.kind, step.position, {}, step.text.size(), Hash(step.text)};
  // A length equal to the list size forces position 0, because the bounds check allows nothing
  // else.
  if (step.length == list.size()) {
    // The whole list changes hands (a cls and its undo): no copy of it.
    back.text = std::move(list);
    // step.text is left moved-from; Undo and Redo pop the step right after.
    list = std::move(step.text);
  } else {
    // Copied before replace, which would invalidate now.
    back.text = now;
    list.replace(step.position, step.length, step.text);
  }
  return back;
}

void ListHistory::Push(Step step) {
  // A new step makes the undone steps unreachable, so their bytes leave the count with them.
  for (const Step& gone : undone_) keptBytes_ -= gone.text.size();
  undone_.clear();
  keptBytes_ += step.text.size();
  done_.push_back(std::move(step));
  Forget();
}

void ListHistory::Forget() {
  // At least one step always stays, so the newest step is kept whatever its size. Steps in undone_
  // count towards maxSteps but are never dropped here.
  while (!done_.empty() && done_.size() + undone_.size() > 1 &&
         (done_.size() + undone_.size() > limits_.maxSteps ||
          keptBytes_ > limits_.maxKeptBytes)) {
    keptBytes_ -= done_.front().text.size();
    done_.pop_front();
  }
}

}  // namespace mnx
