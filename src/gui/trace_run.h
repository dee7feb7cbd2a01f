#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "app/trace_mode.h"
#include "extract/colour_match.h"
#include "picture_source.h"

class QThread;

namespace mnx {

// What a run starts from: the picture, held whole at full size or else
// read in bands from its file, and the run's place and settings.
struct TraceInput {
  QImage whole;  // the picture's own pixels, when held; else null
  // The picture's own pixels, read in bands when they are not held.
  std::shared_ptr<const PictureSource> source;
  TraceStart start;
};

struct TraceOutput {
  TraceFindings found;
  std::optional<ColourRule> rule;  // the colour picked, once picked
};

// Picks the colour at the click and traces the curve or finds the markers,
// all on the calling thread; turning cancel true stops it with kCancelled.
TraceOutput RunTrace(const TraceInput& input, const CancelFlag& cancel,
                     std::atomic<double>& share);

// One run at a time on a thread of its own, so a big picture never stalls
// the window; finished reaches the window's thread.
class TraceRun : public QObject {
  Q_OBJECT
 public:
  explicit TraceRun(QObject* parent) : QObject(parent) {}
  // Cancels a run under way and waits for it.
  ~TraceRun() override;

  void Start(TraceInput input);
  void Cancel() { state_->cancel = true; }
  bool Running() const { return thread_ != nullptr; }
  // The share done, and the milliseconds since the start.
  double Share() const { return state_->share; }
  qint64 Elapsed() const { return clock_.elapsed(); }

 signals:
  void finished(const mnx::TraceOutput& output);

 private:
  struct State {
    CancelFlag cancel{false};
    std::atomic<double> share{0};
    TraceOutput output;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
  QThread* thread_ = nullptr;
  QElapsedTimer clock_;
};

}  // namespace mnx
