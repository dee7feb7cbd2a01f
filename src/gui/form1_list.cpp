// The main window's point list, statistics and tilt compensation. The list
// and the statistics belong to the state: an edit in a box goes there at
// once, and Refresh writes the state's texts back into the boxes.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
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

}  // namespace

void Form1::ConnectListEvents() {
  listFiller_ = new ListBoxFiller(txtErg_);
  connect(cmdAdd_, &QPushButton::clicked, this, &Form1::Add);
  connect(cmdCls_, &QPushButton::clicked, this, &Form1::Clear);
  connect(cmdCopy_, &QPushButton::clicked, this, &Form1::Copy);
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
  s_.list.txtErg = ToListText(txtErg_->toPlainText());
  shownList_ = s_.list.txtErg;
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
  const std::string& list = s_.list.txtErg;
  if (list == shownList_) return;
  overlays_->ListChanged(list, platform_.DecimalSeparator());
  if (frmResults_ != nullptr) frmResults_->ListChanged();
  // The state already holds what is written here.
  const QSignalBlocker blocker(txtErg_);
  if (list.size() > shownList_.size() && list.starts_with(shownList_)) {
    const QString added =
        ToShownText(std::string_view(list).substr(shownList_.size()));
    if (listFiller_->Filling() || added.size() > ListBoxFiller::kPieceChars) {
      listFiller_->Append(added);
    } else {
      // Points are appended: only the new lines go in, and the caret goes
      // to the end, which scrolls to the last line.
      QTextCursor end = txtErg_->textCursor();
      end.movePosition(QTextCursor::End);
      end.insertText(added);
      txtErg_->setTextCursor(end);
      txtErg_->ensureCursorVisible();
    }
  } else {
    // A long list arrives in pieces while the window goes on answering.
    listFiller_->Show(ToShownText(list));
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
