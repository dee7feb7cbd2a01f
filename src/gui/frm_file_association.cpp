/*
 * Drives the hand-made association window over a FileAssociationForm, which holds every field as a
 * string. Each user edit is copied into the matching form field. Drops, the two icon options and
 * the button call the form's handlers, and Refresh then writes all the form's fields back into the
 * widgets. Each activation runs Form_Activate with the program's own path again. The constructor
 * must build the controls before connecting them and before the first Refresh, because both use
 * the widget pointers.
 */
#include "frm_file_association.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "file_drop_box.h"
#include "text_sync.h"

namespace mnx {

namespace {

// QString::toStdString yields UTF-8, so the form holds every field as UTF-8 text.
std::string Utf8(const QString& text) { return text.toStdString(); }

// Returns the widget it was given, so each control can be created, named and stored in a single
// assignment.
template <class Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

FrmFileAssociation::FrmFileAssociation(RegistryStore store,
                                       std::string ownProgram, QWidget* parent)
    : QWidget(parent, Qt::Tool),
      store_(std::move(store)),
      ownProgram_(std::move(ownProgram)) {
  setObjectName("frmFileAssociation");
  setWindowTitle("Dateityp mit Programm assoziieren");
  BuildControls();
  ConnectEvents();
  // The form is filled before the first Refresh, so the window opens showing the form's values
  // rather than empty boxes.
  form_.Form_Activate(ownProgram_);
  Refresh();
}

void FrmFileAssociation::BuildControls() {
  txtEndung_ = Named(new QLineEdit, "txtEndung");
  txtBeschreibung_ = Named(new QLineEdit, "txtBeschreibung");
  txtEXE_ = Named(new FileDropBox, "txtEXE");
  txtParameter_ = Named(new QLineEdit, "txtParameter");
  txtIconPfad_ = Named(new FileDropBox, "txtIconPfad");
  txtIconEXE_ = Named(new FileDropBox, "txtIconEXE");
  txtIconNummer_ = Named(new QLineEdit, "txtIconNummer");
  // Only the three path boxes take dropped files.
  for (QLineEdit* box :
       {txtEndung_, txtBeschreibung_, txtParameter_, txtIconNummer_}) {
    box->setAcceptDrops(false);
  }

  // Labels show "&" as it is: they have no buddy, so it is no mnemonic.
  auto* fields = new QGridLayout;
  int row = 0;
  // Each call puts its caption in column 0 and its field in column 1 of the next row. It returns
  // the caption so the icon rows can keep theirs and enable or disable them together with their
  // fields.
  const auto addRow = [&](const char* label, QWidget* field) {
    auto* caption = new QLabel(label);
    caption->setWordWrap(true);
    fields->addWidget(caption, row, 0);
    fields->addWidget(field, row, 1);
    ++row;
    return caption;
  };
  addRow("Dateiendung:", txtEndung_);
  addRow("Beschreibung/ Bezeichnung:", txtBeschreibung_);
  addRow("Endung wird mit folgender EXE verknüpft: (Drag&Drop)", txtEXE_);
  addRow("mitgelieferter Parameter: (%1 für den Dateinamen)", txtParameter_);

  frameIcon_ = Named(new QGroupBox("Icon"), "frameIcon");
  optIcon0_ = Named(new QRadioButton("aus Pfad"), "optIcon(0)");
  optIcon1_ = Named(new QRadioButton("aus EXE Datei"), "optIcon(1)");
  auto* options = new QHBoxLayout(frameIcon_);
  options->addWidget(optIcon0_);
  options->addWidget(optIcon1_);
  // The group box spans both columns, and row++ keeps addRow's counter in step so the icon rows
  // that follow go below it.
  fields->addWidget(frameIcon_, row++, 0, 1, 2);

  lblIconPfad_ = addRow("Icon Pfad: (Drag&Drop)", txtIconPfad_);
  lblIconEXE_ = addRow(
      "Icon wird aus folgender EXE Darei extrahiert (Drag&Drop):", txtIconEXE_);
  lblIconNummer_ = addRow("Icon Nummer aus dieser EXE:", txtIconNummer_);

  cmdVerknüpfe_ =
      Named(new QPushButton("&erstelle Registry Einreäge"), "cmdVerknüpfe");
  lblErgebnis_ = Named(new QLabel, "lblErgebnis");
  // The result text can be selected with the mouse, so the user can copy it.
  lblErgebnis_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* result = new QHBoxLayout;
  result->addWidget(cmdVerknüpfe_, 0, Qt::AlignTop);
  result->addWidget(lblErgebnis_, 1);

  auto* window = new QVBoxLayout(this);
  window->addLayout(fields);
  window->addLayout(result);

  // Key preview: Escape reaches the window from every control.
  installEventFilter(this);
  // This runs after the layouts have placed every control inside this window, so findChildren
  // reaches each one. Key presses from any control then pass through eventFilter first.
  for (QWidget* child : findChildren<QWidget*>())
    child->installEventFilter(this);
}

void FrmFileAssociation::ConnectEvents() {
  // textEdited fires only for typing, not for the setText calls made by Refresh, so showing the
  // form never writes back into it.
  const auto edits = [this](QLineEdit* box,
                            std::string FileAssociationForm::*field) {
    connect(box, &QLineEdit::textEdited, this,
            [this, field](const QString& text) { form_.*field = Utf8(text); });
  };
  edits(txtEndung_, &FileAssociationForm::txtEndung);
  edits(txtBeschreibung_, &FileAssociationForm::txtBeschreibung);
  edits(txtParameter_, &FileAssociationForm::txtParameter);
  edits(txtIconNummer_, &FileAssociationForm::txtIconNummer);
  const auto multiLine = [this](FileDropBox* box,
                                std::string FileAssociationForm::*field) {
    // Unlike textEdited, textChanged also fires when Refresh sets the text. The same text is then
    // copied back into its form field.
    connect(box, &QPlainTextEdit::textChanged, this,
            [this, box, field] { form_.*field = Utf8(box->toPlainText()); });
  };
  multiLine(txtEXE_, &FileAssociationForm::txtEXE);
  multiLine(txtIconPfad_, &FileAssociationForm::txtIconPfad);
  multiLine(txtIconEXE_, &FileAssociationForm::txtIconEXE);

  const auto dropped =
      [this](FileDropBox* box,
             void (FileAssociationForm::*handler)(std::string_view)) {
        // The handler receives the dropped path and can change any field of the form. Refresh then
        // shows the result in every box.
        connect(box, &FileDropBox::fileDropped, this,
                [this, handler](const QString& path) {
                  (form_.*handler)(Utf8(path));
                  Refresh();
                });
      };
  dropped(txtEXE_, &FileAssociationForm::DropOnTxtEXE);
  dropped(txtIconEXE_, &FileAssociationForm::DropOnTxtIconEXE);
  dropped(txtIconPfad_, &FileAssociationForm::DropOnTxtIconPfad);

  // The argument 0 or 1 matches the option's object name, optIcon(0) or optIcon(1).
  connect(optIcon0_, &QRadioButton::clicked, this, [this] {
    form_.optIcon_Click(0);
    Refresh();
  });
  connect(optIcon1_, &QRadioButton::clicked, this, [this] {
    form_.optIcon_Click(1);
    Refresh();
  });
  connect(cmdVerknüpfe_, &QPushButton::clicked, this, [this] {
    // The outcome of writing to store_ comes back through the form's lblErgebnis, which Refresh
    // puts into the result label.
    form_.cmdVerknüpfe_Click(store_);
    Refresh();
  });
}

void FrmFileAssociation::Refresh() {
  SetTextIfChanged(txtEndung_, form_.txtEndung);
  SetTextIfChanged(txtBeschreibung_, form_.txtBeschreibung);
  SetTextIfChanged(txtEXE_, form_.txtEXE);
  SetTextIfChanged(txtParameter_, form_.txtParameter);
  SetTextIfChanged(txtIconPfad_, form_.txtIconPfad);
  SetTextIfChanged(txtIconEXE_, form_.txtIconEXE);
  SetTextIfChanged(txtIconNummer_, form_.txtIconNummer);
  SetTextIfChanged(lblErgebnis_, form_.lblErgebnis);
  // Both options are set explicitly from the single iconFromPath flag, so exactly one of them
  // shows as checked.
  optIcon0_->setChecked(form_.iconFromPath);
  optIcon1_->setChecked(!form_.iconFromPath);
  // Which icon fields can be edited is the form's decision, through IconPathEnabled and
  // IconExeEnabled, and is not read from the options here.
  const bool fromPath = form_.IconPathEnabled();
  const bool fromExe = form_.IconExeEnabled();
  lblIconPfad_->setEnabled(fromPath);
  txtIconPfad_->setEnabled(fromPath);
  for (QWidget* w :
       {static_cast<QWidget*>(lblIconEXE_), static_cast<QWidget*>(txtIconEXE_),
        static_cast<QWidget*>(lblIconNummer_),
        static_cast<QWidget*>(txtIconNummer_)}) {
    w->setEnabled(fromExe);
  }
}

bool FrmFileAssociation::event(QEvent* event) {
  // This fires on the first showing and on each later activation, so the form is refilled every
  // time the window comes to the front.
  if (event->type() == QEvent::WindowActivate) {
    form_.Form_Activate(ownProgram_);
    Refresh();
  }
  // The base class still handles every event, including WindowActivate.
  return QWidget::event(event);
}

bool FrmFileAssociation::eventFilter(QObject* watched, QEvent* event) {
  // Escape is caught here for whichever control has focus. Returning true keeps the key from that
  // control, and hiding keeps the form and its fields for the next showing. All other events go on
  // as usual.
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    hide();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace mnx
