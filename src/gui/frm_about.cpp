/*
 * Builds and runs the About dialog, a tool window of fixed size whose controls are laid out in
 * twips and turned into pixels for this widget. The constructor builds the controls first and then
 * fills the labels from the localised texts, because filling writes into labels made during
 * building. The window deletes itself when closed, and both OK and Esc close it. The dialog
 * filters the events of its own manual link, so a left-button release on that link opens the
 * manual.
 */
#include "frm_about.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "drawings.h"
#include "file_names.h"
#include "help/about_texts.h"
#include "help/manual_location.h"
#include "make_widget.h"
#include "version.h"

namespace mnx {

namespace {

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// A size of zero or less keeps the widget's own size, so label2_, which passes 0, changes only
// bold and underline.
void SetFont(QWidget* widget, bool bold, qreal points, bool underline) {
  QFont font = widget->font();
  font.setBold(bold);
  if (points > 0) font.setPointSizeF(points);
  font.setUnderline(underline);
  widget->setFont(font);
}

}  // namespace

AboutWindow::AboutWindow(Platform& platform, const Localisation& sprache,
                         QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      platform_(platform),
      sprache_(sprache) {
  setObjectName("frmAbout");
  setAttribute(Qt::WA_DeleteOnClose);
  BuildControls();
  // Must follow BuildControls, which makes the labels this fills.
  LabelAusfüllen();
}

void AboutWindow::BuildControls() {
  const Twips t = Twips::ForWidget(*this);
  // 6120 by 3780 twips, converted for this widget's screen, so the window cannot be resized.
  setFixedSize(t.ToPixels(6120), t.ToPixels(3780));

  Make<PictureControl>(this, "Image1", {240, 240, 1455, 1455}, t,
                       DrawingPainter(Drawing::AboutPicture));
  lblTitle_ = Make<QLabel>(this, "lblTitle", {1920, 240, 3960, 480}, t);
  SetFont(lblTitle_, true, 13.5, false);
  auto* titleLine = Make<QFrame>(this, "Line1", {1920, 780, 3960, 30}, t);
  titleLine->setFrameShape(QFrame::HLine);
  titleLine->setFrameShadow(QFrame::Plain);
  lblVersion_ = Make<QLabel>(this, "lblVersion", {1920, 900, 3960, 285}, t);
  lblDescription_ =
      Make<QLabel>(this, "lblDescription", {1920, 1260, 3960, 1500}, t);
  lblDescription_->setWordWrap(true);
  lblDescription_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Sunken: a dark and a light line, the usual separator above a button row.
  auto* separator = Make<QFrame>(this, "Line2", {120, 2880, 5880, 30}, t);
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);

  Make<QLabel>(this, "Label1", {240, 3180, 1560, 285}, t, "User's manual:");
  label2_ = Make<QLabel>(this, "Label2", {1860, 3180, 2700, 285}, t);
  SetFont(label2_, true, 0, true);
  QPalette linkColour = label2_->palette();
  linkColour.setColor(QPalette::WindowText, QColor(0, 0, 128));
  label2_->setPalette(linkColour);
  label2_->setCursor(Qt::PointingHandCursor);
  label2_->installEventFilter(this);
  // The link names the manual's file, whole in its tooltip, so the user can
  // open it by hand when the desktop's opener fails after it has started,
  // which the program never learns of.
  const QString manual =
      ShownFileName(ManualPlace(platform_.ProgramFolder()).string());
  label2_->setToolTip(manual);
  // The label's width was fixed when it was made, so a long path loses its middle to an ellipsis
  // and the tooltip keeps the whole path.
  label2_->setText(label2_->fontMetrics().elidedText(manual, Qt::ElideMiddle,
                                                     label2_->width()));

  cmdOK_ = Make<QPushButton>(this, "cmdOK", {4680, 3120, 1200, 375}, t, "OK");
  cmdOK_->setDefault(true);
  connect(cmdOK_, &QPushButton::clicked, this, &QWidget::close);
}

void AboutWindow::LabelAusfüllen() {
  // Qualified with mnx:: so the namespace's function of the same name builds the texts, rather
  // than this member calling itself.
  const AboutTexts texts =
      mnx::LabelAusfüllen(kProductName, BuildVersion(),
                          MeldungLaden(sprache_, kAboutDescriptionKey));
  setWindowTitle(ToQt(texts.caption));
  lblTitle_->setText(ToQt(texts.title));
  lblVersion_->setText(ToQt(texts.version));
  lblDescription_->setText(ToQt(texts.description));
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
  // Esc does what OK does: the window has a single button for both.
  if (event->key() == Qt::Key_Escape) {
    // click() runs OK's own path, so the window closes and deletes itself.
    cmdOK_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only a left release on the link is taken and consumed; every other event goes on to the
  // dialog's usual handling.
  if (watched == label2_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    OpenManual(platform_, sprache_);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace mnx
