/*
 * Puts text into the box in line-aligned pieces. FillPiece inserts one piece and, while pending_
 * still has characters past next_, posts at most one zero-delay timer turn for the next. Insert
 * adds each piece at the document's end with the box's signals blocked, and Filled comes after the
 * last piece.
 */
#include "list_box_filler.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>

namespace mnx {

ListBoxFiller::ListBoxFiller(QPlainTextEdit* box) : QObject(box), box_(box) {}

void ListBoxFiller::Show(const QString& text) {
  {
    const QSignalBlocker quiet(box_);
    box_->clear();
  }
  pending_.clear();
  next_ = 0;
  Fill(text);
}

void ListBoxFiller::Append(const QString& text) {
  if (Filling()) {
    pending_ += text;
  } else if (text.size() <= kPieceChars) {
    Insert(text);
  } else {
    Fill(text);
  }
}

void ListBoxFiller::Fill(const QString& text) {
  box_->setReadOnly(true);
  pending_ = text;
  next_ = 0;
  FillPiece();
}

void ListBoxFiller::FillPiece() {
  qsizetype end = next_ + kPieceChars;
  if (end < pending_.size()) {
    // Whole lines only, so no line is split between two turns.
    const qsizetype lineEnd = pending_.indexOf('\n', end);
    // E.g. a piece starting at 0 asks to end at 131072; a newline at 131080 makes it end at
    // 131081, and if no newline follows, the piece takes the whole rest.
    end = lineEnd < 0 ? pending_.size() : lineEnd + 1;
  } else {
    end = pending_.size();
  }
  Insert(pending_.mid(next_, end - next_));
  next_ = end;
  if (Filling()) {
    // One turn waiting at a time, however often Show comes meanwhile.
    if (!scheduled_) {
      scheduled_ = true;
      QTimer::singleShot(0, this, [this] {
        scheduled_ = false;
        if (Filling()) FillPiece();
      });
    }
    return;
  }
  pending_.clear();
  next_ = 0;
  box_->setReadOnly(false);
  emit Filled();
}

void ListBoxFiller::Insert(const QString& piece) {
  const QSignalBlocker quiet(box_);
  QTextCursor end(box_->document());
  end.movePosition(QTextCursor::End);
  end.insertText(piece);
}

}  // namespace mnx
