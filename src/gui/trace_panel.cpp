/*
 * Builds the trace panel's controls in one column and turns their edits into a single
 * optionsChanged signal. options() reads a TraceOptions back from the controls. One step box
 * serves two units, and StepUnitChanged swaps its value, range and decimals, keeping the hidden
 * unit's step in a field. SetTexts fills the captions once per language, while SetMessage and
 * ShowRun report a run's state as it goes.
 */
#include "trace_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/trace_texts.h"

namespace mnx {

namespace {

// The extra arguments go before the parent, so Named<QPushButton>(this, name, "x") builds
// QPushButton("x", this).
template <typename W, typename... A>
W* Named(QWidget* parent, const char* name, A&&... args) {
  auto* widget = new W(std::forward<A>(args)..., parent);
  widget->setObjectName(name);
  return widget;
}

// Decimals are set before the range and the value because QDoubleSpinBox rounds both to the
// current decimals.
QDoubleSpinBox* SpinBox(QWidget* parent, const char* name,
                        const SettingRange& range, int decimals) {
  auto* box = Named<QDoubleSpinBox>(parent, name);
  box->setDecimals(decimals);
  box->setRange(range.minimum, range.maximum);
  box->setValue(range.fallback);
  return box;
}

// A data step is any positive number in the axis' units.
constexpr SettingRange kDataStepRange{1e-6, 1e9, 1};

}  // namespace

TracePanel::TracePanel(QWidget* parent) : QGroupBox(parent) {
  setObjectName("frmTrace");
  // It covers the list column: without its own background the list would
  // show through.
  setAutoFillBackground(true);

  optCurve_ = Named<QRadioButton>(this, "optTraceCurve");
  // Both radio buttons share this parent and are auto-exclusive, so Curve starts chosen and
  // Markers off.
  optCurve_->setChecked(true);
  optMarkers_ = Named<QRadioButton>(this, "optTraceMarkers");
  lblTolerance_ = Named<QLabel>(this, "lblTraceTolerance");
  spnTolerance_ = SpinBox(this, "spnTraceTolerance", kToleranceRange, 0);
  lblStep_ = Named<QLabel>(this, "lblTraceStep");
  spnStep_ = SpinBox(this, "spnTraceStep", kPixelStepRange, 1);
  cboStepUnit_ = Named<QComboBox>(this, "cboTraceStepUnit");
  // There are two placeholder items whose texts SetTexts fills: index 0 is pixels and index 1 is
  // data units.
  cboStepUnit_->addItems({QString(), QString()});
  lblGap_ = Named<QLabel>(this, "lblTraceGap");
  spnGap_ = SpinBox(this, "spnTraceGap", kGapLimitRange, 0);
  chkPathOrder_ = Named<QCheckBox>(this, "chkTracePathOrder");
  lblMessage_ = Named<QLabel>(this, "lblTraceMessage");
  lblMessage_->setWordWrap(true);
  lblMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  prgRun_ = Named<QProgressBar>(this, "prgTrace");
  prgRun_->setRange(0, 100);
  prgRun_->setTextVisible(false);
  // The progress bar and Cancel stay hidden until ShowRun reports a run.
  prgRun_->hide();
  cmdCancel_ = Named<QPushButton>(this, "cmdTraceCancel");
  cmdCancel_->hide();
  auto* close = Named<QPushButton>(this, "cmdTraceClose", "x");
  close->setFixedSize(16, 18);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(6, 4, 6, 6);
  column->setSpacing(2);
  column->addWidget(close, 0, Qt::AlignRight);
  column->addWidget(optCurve_);
  column->addWidget(optMarkers_);
  column->addWidget(lblTolerance_);
  column->addWidget(spnTolerance_);
  column->addWidget(lblStep_);
  column->addWidget(spnStep_);
  column->addWidget(cboStepUnit_);
  column->addWidget(lblGap_);
  column->addWidget(spnGap_);
  column->addWidget(chkPathOrder_);
  // A stretch of 1 gives the message label all spare height, so long text wraps downward.
  column->addWidget(lblMessage_, 1);
  column->addWidget(prgRun_);
  column->addWidget(cmdCancel_);

  for (QRadioButton* choice : {optCurve_, optMarkers_}) {
    // toggled fires for the button turned off as well as the one turned on, so emitting only on
    // true sends one signal per switch.
    connect(choice, &QRadioButton::toggled, this, [this](bool on) {
      if (on) emit optionsChanged();
    });
  }
  for (QDoubleSpinBox* box : {spnTolerance_, spnStep_, spnGap_}) {
    connect(box, &QDoubleSpinBox::valueChanged, this,
            &TracePanel::optionsChanged);
  }
  // A unit change goes through StepUnitChanged, which swaps the box's contents and emits
  // optionsChanged itself.
  connect(cboStepUnit_, &QComboBox::currentIndexChanged, this,
          &TracePanel::StepUnitChanged);
  connect(chkPathOrder_, &QCheckBox::toggled, this,
          &TracePanel::optionsChanged);
  connect(close, &QPushButton::clicked, this, &TracePanel::closeClicked);
  connect(cmdCancel_, &QPushButton::clicked, this, &TracePanel::cancelClicked);
}

TraceOptions TracePanel::options() const {
  TraceOptions o;
  o.task = optMarkers_->isChecked() ? TraceTask::kMarkers : TraceTask::kCurve;
  o.tolerance = spnTolerance_->value();
  // Only index 1 means data units; any other index, including -1 for no selection, counts as
  // pixels.
  o.stepUnit =
      cboStepUnit_->currentIndex() == 1 ? StepUnit::kData : StepUnit::kPixels;
  // The step box holds only the shown unit's value; the other unit's step comes from its stored
  // field.
  o.pixelStep =
      o.stepUnit == StepUnit::kPixels ? spnStep_->value() : pixelStep_;
  o.dataStep = o.stepUnit == StepUnit::kData ? spnStep_->value() : dataStep_;
  o.gapLimit = spnGap_->value();
  o.pathOrder = chkPathOrder_->isChecked();
  return o;
}

// One box holds the step of the unit chosen; each unit keeps its own.
void TracePanel::StepUnitChanged() {
  const bool data = cboStepUnit_->currentIndex() == 1;
  // The blocker keeps setRange and setValue from firing valueChanged mid-swap, so the change ends
  // in one optionsChanged.
  const QSignalBlocker quiet(spnStep_);
  if (data) {
    // The old value is saved before the range changes, since a new range could clamp it.
    pixelStep_ = spnStep_->value();
    // Decimals come before the range: at 1 decimal, the data minimum of 1e-6 would round to 0.
    spnStep_->setDecimals(6);
    spnStep_->setRange(kDataStepRange.minimum, kDataStepRange.maximum);
    spnStep_->setValue(dataStep_);
  } else {
    dataStep_ = spnStep_->value();
    spnStep_->setDecimals(1);
    spnStep_->setRange(kPixelStepRange.minimum, kPixelStepRange.maximum);
    spnStep_->setValue(pixelStep_);
  }
  emit optionsChanged();
}

void TracePanel::SetTexts(const Localisation& sprache) {
  // shownLanguage_ starts at -1, so the first call with any other index fills every text and later
  // calls with the same index do nothing.
  if (shownLanguage_ == sprache.SprachIndex) return;
  shownLanguage_ = sprache.SprachIndex;
  const auto text = [&sprache](const Message& message) {
    return QString::fromStdString(MessageText(sprache, message));
  };
  setTitle(text(kTraceCaption));
  optCurve_->setText(text(kTraceCurveChoice));
  optMarkers_->setText(text(kTraceMarkersChoice));
  lblTolerance_->setText(text(kTraceTolerance));
  lblStep_->setText(text(kTraceStep));
  cboStepUnit_->setItemText(0, text(kTracePixels));
  cboStepUnit_->setItemText(1, text(kTraceDataUnits));
  lblGap_->setText(text(kTraceGapLimit));
  chkPathOrder_->setText(text(kTracePathOrder));
  cmdCancel_->setText(text(kTraceCancel));
}

void TracePanel::SetMessage(const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (lblMessage_->text() != shown) lblMessage_->setText(shown);
}

void TracePanel::ShowRun(bool running, std::optional<double> share) {
  cmdCancel_->setVisible(running);
  prgRun_->setVisible(running && share.has_value());
  // The share is a fraction that is truncated to a percent: 0.456 shows as 45.
  if (share) prgRun_->setValue(int(*share * 100));
}

}  // namespace mnx
