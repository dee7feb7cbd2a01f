// The main window's point list, statistics and tilt compensation. The list
// and the statistics belong to the state: an edit in a box goes there at
// once, and Refresh writes the state's texts back into the boxes, a changed
// list by its changed lines only.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include "app/form1_input.h"
#include "documents/line_ends.h"
#include "form1.h"
#include "list_box_filler.h"
#include "picture_control.h"
#include "picture_overlays.h"
#include "results_window.h"
#include "text_sync.h"

namespace mnx {

namespace {

// The list widget shows lines; the state's list ends each line with CR LF.
// Converted in one pass each way, as lists run to millions of lines.
std::string ToListText(const QString& shown) {
  return WithCrLfLineEnds(shown.toStdString());
}

QString ToShownText(std::string_view list) {
  const std::string shown = WithLfLineEnds(list);
  return QString::fromUtf8(shown.data(), qsizetype(shown.size()));
}

// How many characters a piece of the state's list takes in the list box:
// UTF-16 units, and one for each line end (CR LF, or a CR or LF alone).
// The piece never ends inside a character or a CR LF pair.
int ShownLength(std::string_view piece) {
  int length = 0;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const auto byte = static_cast<unsigned char>(piece[i]);
    if ((byte & 0xC0) == 0x80) continue;
    if (byte == '\n' && i > 0 && piece[i - 1] == '\r') continue;
    // A character beyond the first 65536 takes two units.
    length += byte >= 0xF0 ? 2 : 1;
  }
  return length;
}

}  // namespace

void Form1::ConnectListEvents() {
  listFiller_ = new ListBoxFiller(txtErg_);
  connect(cmdAdd_, &QPushButton::clicked, this, &Form1::Add);
  connect(cmdCls_, &QPushButton::clicked, this, &Form1::Clear);
  connect(cmdCopy_, &QPushButton::clicked, this, &Form1::Copy);
  // The list's history is the program's (ListHistory): the list and
  // statistics boxes keep none of their own, so the Undo of their context
  // menus can never disagree with Ctrl+Z.
  txtErg_->setUndoRedoEnabled(false);
  txtAvg_->setUndoRedoEnabled(false);
  connect(txtErg_, &QPlainTextEdit::textChanged, this, &Form1::OnListEdited);
  // The statistics box is short and editable; a hand edit is kept as the
  // user wrote it, for the project file.
  connect(txtAvg_, &QPlainTextEdit::textChanged, this,
          [this] { s_.list.txtAvg = ToListText(txtAvg_->toPlainText()); });
  connect(picSEM_, &PictureControl::clicked, this, [this] {
    const Calibration& c = s_.calibration;
    ToggleTiltCompensation(s_.tilt, s_.list, c.formatX, c.formatY,
                           platform_.DecimalSeparator());
    Refresh();
  });
  connect(txtWinkel_, &QLineEdit::textEdited, this, &Form1::OnTiltAngleEdited);
  txtAvg_->installEventFilter(this);
  for (QLineEdit* box : {txtStartX_, txtEndeX_, txtStartY_, txtEndeY_,
                         txtFormatX_, txtFormatY_}) {
    box->installEventFilter(this);
  }
}

void Form1::Add() {
  cmdAdd_Click(s_, platform_.DecimalSeparator());
  Refresh();
  txtCoords_->setFocus();
}

void Form1::Clear() {
  ClearPoints(s_.list);
  Refresh();
  txtCoords_->setFocus();
}

void Form1::Copy() {
  platform_.SetClipboardText(s_.list.txtErg);
  txtCoords_->setFocus();
}

void Form1::OnListEdited() {
  EditPoints(s_.list, ToListText(txtErg_->toPlainText()));
  shownList_ = s_.list.txtErg;
  ShowUndoEntries();
}

void Form1::OnTiltAngleEdited() {
  s_.tilt.txtWinkel = txtWinkel_->text().toStdString();
  const Calibration& c = s_.calibration;
  SEM_AnAusschalten(s_.tilt, s_.list, c.formatX, c.formatY,
                    platform_.DecimalSeparator());
  Refresh();
}

void Form1::OnStatisticsFocused() {
  const Calibration& c = s_.calibration;
  RefreshStatistics(s_.list, c.formatX, c.formatY, platform_.DecimalSeparator(),
                    s_.tilt);
  Refresh();
  // Selected after the focus change has settled, or the click's own caret
  // placement would undo it.
  QTimer::singleShot(0, txtAvg_, [box = txtAvg_] { box->selectAll(); });
}

void Form1::ShowList() {
  ShowUndoEntries();
  const std::string& list = s_.list.txtErg;
  if (list == shownList_) return;
  overlays_->ListChanged(list, platform_.DecimalSeparator());
  if (frmResults_ != nullptr) frmResults_->ListChanged();
  // The state already holds what is written here.
  const QSignalBlocker blocker(txtErg_);
  const TextDifference d = DifferenceOf(shownList_, list);
  const std::string_view removed =
      std::string_view(shownList_).substr(d.position, d.removed);
  const QString inserted =
      ToShownText(std::string_view(list).substr(d.position, d.inserted));
  if (listFiller_->Filling() || inserted.size() > ListBoxFiller::kPieceChars ||
      qsizetype(removed.size()) > ListBoxFiller::kPieceChars) {
    // A long list arrives in pieces while the window goes on answering.
    if (d.position == shownList_.size()) {
      listFiller_->Append(inserted);
    } else {
      listFiller_->Show(ToShownText(list));
    }
  } else {
    // Only the changed lines are rewritten, counted from the nearer end of
    // the list. The caret goes behind them, which scrolls there: to the
    // last line when points were added.
    const std::string_view shown = shownList_;
    const int start = d.position <= shown.size() / 2
                          ? ShownLength(shown.substr(0, d.position))
                          : txtErg_->document()->characterCount() - 1 -
                                ShownLength(shown.substr(d.position));
    QTextCursor cursor = txtErg_->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + ShownLength(removed), QTextCursor::KeepAnchor);
    cursor.insertText(inserted);
    txtErg_->setTextCursor(cursor);
    txtErg_->ensureCursorVisible();
  }
  shownList_ = list;
}

void Form1::ShowStatistics() {
  const QString shown = ToShownText(s_.list.txtAvg);
  if (txtAvg_->toPlainText() == shown) return;
  const QSignalBlocker blocker(txtAvg_);
  txtAvg_->setPlainText(shown);
}

void Form1::ShowTilt() {
  picSEM_->SetBorder(s_.tilt.semModus);
  frameSem_->setVisible(s_.tilt.semModus);
  SetTextIfChanged(txtWinkel_, s_.tilt.txtWinkel);
  SetTextIfChanged(lblKomp_, s_.tilt.lblKomp);
}

}  // namespace mnx
