// The main window's curve tracing and marker finding (F9): the mode and its
// menu entry, the panel, the colour's layer over the picture and the run
// on a thread of its own, with progress and Cancel.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>

#include "bar_widget.h"
#include "form1.h"
#include "marks_overlay.h"
#include "picture_overlays.h"
#include "picture_view.h"
#include "trace_overlay.h"
#include "trace_panel.h"
#include "trace_run.h"
#include "twips.h"

namespace mnx {

namespace {

// A run that takes longer than this shows its progress.
constexpr qint64 kShowProgressAfterMs = 500;

// Hands the moves and the release of a press on the picture or a bar on
// to the trace mode, in the picture view's pixels, and lets them through.
class PressFollower : public QObject {
 public:
  // Parented to the view, so the filter is deleted along with it. view_ is the widget whose pixels
  // every position is reported in, whichever widget received the event.
  PressFollower(QWidget* view, std::function<void(QEvent::Type, QPointF)> on)
      : QObject(view), view_(view), on_(std::move(on)) {}

 protected:
  // It never consumes an event, so the picture and the bars still get every move and release.
  // Going through the global position maps an event on a bar into view_'s pixels.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove ||
        event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      on_(event->type(), view_->mapFromGlobal(mouse->globalPosition()));
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* view_;
  std::function<void(QEvent::Type, QPointF)> on_;
};

}  // namespace

void Form1::ConnectTraceEvents() {
  Form1Menus& m = menus_;
  m.mnuDatei->addSeparator();
  m.mnuTrace = m.mnuDatei->addAction("&Kurve verfolgen, Marker finden");
  m.mnuTrace->setObjectName("mnuTrace");
  m.mnuTrace->setShortcut(Qt::Key_F9);
  m.mnuTrace->setShortcutContext(Qt::WindowShortcut);
  m.mnuTrace->setCheckable(true);
  connect(m.mnuTrace, &QAction::triggered, this, &Form1::mnuTrace_Click);

  // Esc cancels a run under way, else leaves the mode; outside the mode it
  // is left to the window's other parts.
  auto* escape = new QShortcut(Qt::Key_Escape, this);
  // Named so that ShowTrace can find it again. It stays off until ShowTrace enables it for the
  // mode or a run.
  escape->setObjectName("traceEscape");
  escape->setContext(Qt::WindowShortcut);
  escape->setEnabled(false);
  connect(escape, &QShortcut::activated, this, [this] {
    if (traceRun_->Running()) {
      traceRun_->Cancel();
    } else if (s_.modes.trace) {
      mnuTrace_Click(false);
    }
  });

  auto* follower =
      new PressFollower(imgBild_, [this](QEvent::Type type, QPointF pos) {
        // Only a press begun in trace mode is followed. The pointer's view pixels become area
        // coordinates of the current fitted view.
        if (!s_.modes.trace || !s_.trace.pressed) return;
        const AreaPoint at = FittedView(s_).AreaFromPointer({pos.x(), pos.y()});
        const float x = static_cast<float>(at.x);
        const float y = static_cast<float>(at.y);
        if (type == QEvent::MouseMove) {
          TraceDrag(s_, x, y);
        } else {
          TraceRelease(s_, x, y);
          // A release that leaves a seed starts the run at once.
          if (s_.trace.seed) StartTrace();
        }
        Refresh();
      });
  imgBild_->installEventFilter(follower);
  // One follower serves the picture and every bar, so a press on a bar is followed like one on the
  // picture.
  for (BarWidget* bar : bars_) bar->installEventFilter(follower);

  traceOverlay_ = new TraceOverlay(imgBild_);
  // Placed below the marks' layer, so the marks stay drawn over the traced colour.
  traceOverlay_->stackUnder(overlays_->marks());
  traceRun_ = new TraceRun(this);
  connect(traceRun_, &TraceRun::finished, this, &Form1::FinishTrace);
  traceProgress_ = new QTimer(this);
  // Polled every 100 ms, but the share shows only after 500 ms. A 300 ms run ends with only the
  // running state shown.
  traceProgress_->setInterval(100);
  connect(traceProgress_, &QTimer::timeout, this, [this] {
    if (traceRun_->Elapsed() < kShowProgressAfterMs) return;
    Trace()->ShowRun(true, traceRun_->Share());
  });
}

TracePanel* Form1::Trace() {
  if (frmTrace_ == nullptr) {
    frmTrace_ = new TracePanel(centralWidget());
    frmTrace_->SetTexts(s_.sprache);
    // Copied on creation, so the state holds the panel's settings from the start.
    s_.trace.options = frmTrace_->options();
    connect(frmTrace_, &TracePanel::optionsChanged, this, [this] {
      // The old task is kept so the hint changes only when the task does. A new tolerance reaches
      // the traced colour's layer right away.
      const TraceTask task = s_.trace.options.task;
      s_.trace.options = frmTrace_->options();
      if (s_.trace.options.task != task) {
        frmTrace_->SetMessage(TraceHint(s_.sprache, s_.trace.options.task));
      }
      if (tracedColour_) tracedColour_->tolerance = s_.trace.options.tolerance;
      Refresh();
    });
    connect(frmTrace_, &TracePanel::closeClicked, this,
            [this] { mnuTrace_Click(false); });
    connect(frmTrace_, &TracePanel::cancelClicked, this,
            [this] { traceRun_->Cancel(); });
  }
  return frmTrace_;
}

void Form1::mnuTrace_Click(bool on) {
  // Leaving the mode first cancels any run under way.
  if (!on) traceRun_->Cancel();
  SetTraceMode(s_, on);
  if (on) Trace()->SetMessage(TraceHint(s_.sprache, s_.trace.options.task));
  Refresh();
  txtCoords_->setFocus();
}

void Form1::StartTrace() {
  std::optional<TraceStart> start = BeginTraceRun(s_);
  if (!start || traceRun_->Running()) return;
  // A start that is not ready to run is applied at once with no points found, and its message is
  // shown.
  if (start->status != ExtractStatus::kDone) {
    Trace()->SetMessage(
        ApplyTraceRun(s_, *start, {}, platform_.DecimalSeparator()));
    return;
  }
  TraceInput input;
  const QImage& held = imgBild_->picture();
  // A picture held at full size is handed over whole; otherwise the run gets the source instead.
  if (held.size() == imgBild_->fullSize()) {
    input.whole = held;
  } else {
    input.source = imgBild_->Source();
  }
  input.start = *start;
  // Kept for FinishTrace, which applies the output to this start.
  traceStart_ = std::move(start);
  traceRun_->Start(std::move(input));
  traceProgress_->start();
  Trace()->ShowRun(true, std::nullopt);
}

void Form1::FinishTrace(const TraceOutput& output) {
  traceProgress_->stop();
  Trace()->ShowRun(false, std::nullopt);
  // With no kept start the output is dropped. The exchange empties the slot, so each start is
  // applied at most once.
  if (!traceStart_) return;
  const TraceStart start = *std::exchange(traceStart_, std::nullopt);
  // Only a run that returns a rule replaces the traced colour, which then takes the panel's
  // current tolerance.
  if (output.rule) {
    tracedColour_ = output.rule;
    tracedColour_->tolerance = s_.trace.options.tolerance;
  }
  Trace()->SetMessage(
      ApplyTraceRun(s_, start, output.found, platform_.DecimalSeparator()));
  Refresh();
}

void Form1::ShowTrace() {
  if (menus_.mnuTrace != nullptr) menus_.mnuTrace->setChecked(s_.modes.trace);
  if (auto* escape =
          findChild<QShortcut*>("traceEscape", Qt::FindDirectChildrenOnly)) {
    // Stays enabled while a run is under way even after the mode is off, so Esc can still cancel
    // it.
    escape->setEnabled(s_.modes.trace || traceRun_->Running());
  }
  // The panel is made only once the mode is on; after that it stays placed and is hidden while the
  // mode is off.
  if (s_.modes.trace || frmTrace_ != nullptr) {
    PlaceWidget(Trace(), s_.layout.frmAchsen, twips_);
    frmTrace_->setVisible(s_.modes.trace);
    frmTrace_->SetTexts(s_.sprache);
  }
  if (traceOverlay_ == nullptr) return;
  const ViewTransform view = FittedView(s_);
  std::optional<QRectF> box;
  // The box is drawn only in the mode, with its corners mapped from area to view pixels.
  if (s_.modes.trace && s_.trace.box) {
    const ViewPoint from = view.ViewFromArea(s_.trace.box->from);
    const ViewPoint to = view.ViewFromArea(s_.trace.box->to);
    box = QRectF(QPointF(from.x, from.y), QPointF(to.x, to.y));
  }
  traceOverlay_->Show(imgBild_->picture(),
                      s_.modes.trace ? tracedColour_ : std::nullopt, view, box);
}

}  // namespace mnx
