// The main window's point list, statistics and tilt compensation.
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "form1.h"
#include "measure/two_click.h"
#include "picture_button.h"
#include "picture_view.h"
#include "qt_platform.h"
#include "text_sync.h"

namespace mnx {

namespace {

// The list widget shows lines; the core's list ends each line with CR LF.
std::string ToListText(const QString& shown) {
  QString text = shown;
  text.replace("\r\n", "\n");
  text.replace('\n', "\r\n");
  return text.toStdString();
}

QString ToShownText(const std::string& list) {
  QString text = QString::fromStdString(list);
  text.replace("\r\n", "\n");
  return text;
}

}  // namespace

void Form1::ConnectListEvents() {
  connect(cmdAdd_, &QPushButton::clicked, this, &Form1::Add);
  connect(cmdCls_, &QPushButton::clicked, this, &Form1::Clear);
  connect(cmdCopy_, &QPushButton::clicked, this, &Form1::Copy);
  connect(imgBild_, &PictureView::mousePressed, this, &Form1::OnPicturePressed);
  connect(txtErg_, &QPlainTextEdit::textChanged, this, [this] {
    if (!writingList_) listEdited_ = true;
  });
  // The statistics box is short and editable; a hand edit is kept as the
  // user wrote it, for the project file.
  connect(txtAvg_, &QPlainTextEdit::textChanged, this, [this] {
    if (!writingList_) s_.list.txtAvg = ToListText(txtAvg_->toPlainText());
  });
  connect(picSEM_, &PictureButton::clicked, this, [this] {
    SyncListFromWidget();
    const Calibration& c = s_.calibration;
    ToggleTiltCompensation(s_.tilt, s_.list, c.formatX, c.formatY,
                           platform_->DecimalSeparator());
    RefreshTilt();
    ShowStatistics();
  });
  connect(txtWinkel_, &QLineEdit::textEdited, this, &Form1::OnTiltAngleEdited);
  txtAvg_->installEventFilter(this);
  for (QLineEdit* box : {txtStartX_, txtEndeX_, txtStartY_, txtEndeY_,
                         txtFormatX_, txtFormatY_}) {
    box->installEventFilter(this);
  }
  SetTextIfChanged(txtWinkel_, s_.tilt.txtWinkel);
}

void Form1::OnPicturePressed(Qt::MouseButton button, QPointF pos) {
  if (TwoClickPicturePress(s_, s_.panels, twips_.FromPixels(pos.x()),
                           twips_.FromPixels(pos.y()))) {
    RefreshAll();
    return;
  }
  s_.verschiebeObjekt = ActiveObject::Bild;
  if (button == Qt::LeftButton) Add();
  txtCoords_->setFocus();
}

void Form1::Add() {
  SyncListFromWidget();
  const std::size_t oldSize = s_.list.txtErg.size();
  const Calibration& c = s_.calibration;
  AddPoint(s_.list, s_.lblCoords, c.formatX, c.formatY,
           platform_->DecimalSeparator(), s_.tilt);
  AppendToListWidget(s_.list.txtErg.substr(oldSize));
  txtCoords_->setFocus();
  ShowStatistics();
}

void Form1::Clear() {
  ClearPoints(s_.list);
  writingList_ = true;
  txtErg_->clear();
  writingList_ = false;
  listEdited_ = false;
  ShowStatistics();
  txtCoords_->setFocus();
}

void Form1::Copy() {
  SyncListFromWidget();
  platform_->SetClipboardText(s_.list.txtErg);
  txtCoords_->setFocus();
}

void Form1::OnTiltAngleEdited() {
  s_.tilt.txtWinkel = txtWinkel_->text().toStdString();
  SyncListFromWidget();
  const Calibration& c = s_.calibration;
  SEM_AnAusschalten(s_.tilt, s_.list, c.formatX, c.formatY,
                    platform_->DecimalSeparator());
  RefreshTilt();
  ShowStatistics();
}

void Form1::OnStatisticsFocused() {
  SyncListFromWidget();
  const Calibration& c = s_.calibration;
  RefreshStatistics(s_.list, c.formatX, c.formatY,
                    platform_->DecimalSeparator(), s_.tilt);
  ShowStatistics();
  // Selected after the focus change has settled, or the click's own caret
  // placement would undo it.
  QTimer::singleShot(0, txtAvg_, [box = txtAvg_] { box->selectAll(); });
}

void Form1::SyncListFromWidget() {
  if (!listEdited_) return;
  s_.list.txtErg = ToListText(txtErg_->toPlainText());
  listEdited_ = false;
}

void Form1::AppendToListWidget(const std::string& text) {
  writingList_ = true;
  QTextCursor end = txtErg_->textCursor();
  end.movePosition(QTextCursor::End);
  end.insertText(ToShownText(text));
  txtErg_->setTextCursor(end);
  txtErg_->ensureCursorVisible();
  writingList_ = false;
}

void Form1::ShowList() {
  writingList_ = true;
  txtErg_->setPlainText(ToShownText(s_.list.txtErg));
  writingList_ = false;
  listEdited_ = false;
}

void Form1::ShowStatistics() {
  const QString shown = ToShownText(s_.list.txtAvg);
  if (txtAvg_->toPlainText() == shown) return;
  writingList_ = true;
  txtAvg_->setPlainText(shown);
  writingList_ = false;
}

void Form1::RefreshTilt() {
  picSEM_->SetBorder(s_.tilt.semModus);
  frameSem_->setVisible(s_.tilt.semModus);
  SetTextIfChanged(lblKomp_, s_.tilt.lblKomp);
}

}  // namespace mnx
