#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;

namespace mnx {

// Fills a text box with a long text a piece at a time, one piece a turn of
// the event loop, so that the window keeps painting and answering while a
// list of a million lines arrives: a text box takes some microseconds a
// line. The box is read-only while it fills, and its textChanged is not
// sent for the pieces, which are no edits of the user. The box should keep
// no undo of its own (the main window's list has the program's history), or
// it would keep every piece.
class ListBoxFiller : public QObject {
  Q_OBJECT

 public:
  // Characters put in per turn: a few hundredths of a second.
  static constexpr qsizetype kPieceChars = 128 * 1024;

  explicit ListBoxFiller(QPlainTextEdit* box);

  // Replaces the box's text with text (lines ending in LF).
  void Show(const QString& text);
  // Adds text at the end, behind what is still to come; a long text comes
  // in pieces too.
  void Append(const QString& text);
  // True until the box holds the whole text.
  bool Filling() const { return next_ < pending_.size(); }

 signals:
  void Filled();

 private:
  void Fill(const QString& text);
  void FillPiece();
  void Insert(const QString& piece);

  QPlainTextEdit* box_;
  QString pending_;
  qsizetype next_ = 0;
  bool scheduled_ = false;
};

}  // namespace mnx
