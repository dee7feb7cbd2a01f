/*
 * RunTrace chooses a pixel source, either the held whole picture or a band reader over the picture
 * file. It reads a square around the click to pick the colour, then finds markers or traces the
 * curve, reporting progress through share and stopping when cancel turns true. TraceRun runs
 * RunTrace on a QThread, and a State shared with the thread holds the cancel flag, the progress
 * and the output. The finished handler clears the thread and emits the output.
 */
#include "trace_run.h"

#include <QThread>
#include <cmath>

#include "extract/match_map.h"

namespace mnx {

namespace {

// 32-bit images pass through unconverted; others convert to ARGB32 when they have alpha and to
// RGB32 otherwise.
QImage Rgb32(QImage image) {
  if (image.format() == QImage::Format_RGB32 ||
      image.format() == QImage::Format_ARGB32) {
    return image;
  }
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                       : QImage::Format_RGB32);
}

PixelView ViewOf(const QImage& image) {
  // A null image gives an empty view, which callers test with Empty().
  if (image.isNull()) return {};
  return {reinterpret_cast<const std::uint32_t*>(image.constBits()),
          image.width(), image.height(), image.bytesPerLine() / 4};
}

// A picture source read a band at a time at full detail.
class SourcePixels final : public PixelSource {
 public:
  SourcePixels(const PictureSource& source, const CancelFlag& cancel)
      : source_(source), cancel_(cancel), size_(source.Size()) {}
  int Width() const override { return size_.width(); }
  int Height() const override { return size_.height(); }
  // The returned view points into band_, so it stays valid only until the next Read replaces the
  // band.
  PixelView Read(const PixelBox& box) override {
    const QRect region(box.left, box.top, box.width, box.height);
    // Reading into a target the size of the region itself keeps full detail.
    band_ = Rgb32(source_.Read(region, region.size(), cancel_));
    return ViewOf(band_);
  }

 private:
  const PictureSource& source_;
  const CancelFlag& cancel_;
  QSize size_;
  QImage band_;
};

}  // namespace

TraceOutput RunTrace(const TraceInput& input, const CancelFlag& cancel,
                     std::atomic<double>& share) {
  TraceOutput result;
  TraceFindings& out = result.found;
  const TraceStart& start = input.start;
  // Each progress call records the share done and returns false once cancel is set, which asks the
  // extractor to stop.
  const Progress progress = [&cancel, &share](double done) {
    share = done;
    return !cancel;
  };
  const QImage whole = Rgb32(input.whole);
  std::optional<ViewSource> held;
  std::optional<SourcePixels> banded;
  if (!whole.isNull()) {
    held.emplace(ViewOf(whole));
  } else if (input.source) {
    banded.emplace(*input.source, cancel);
  } else {
    out.status = ExtractStatus::kPixelsUnavailable;
    return result;
  }
  // The static_cast gives both branches of the conditional the common base type.
  PixelSource& pixels = held ? static_cast<PixelSource&>(*held) : *banded;

  // The colour under the click, with enough around it to tell the
  // background.
  const int around = 32 + int(std::ceil(start.reach));
  const int cx = int(std::floor(start.click.x));
  const int cy = int(std::floor(start.click.y));
  // The square is clipped to the picture, so a click far outside leaves it empty and the run ends
  // with kNothingNearClick.
  const QRect near =
      QRect(cx - around, cy - around, 2 * around + 1, 2 * around + 1) &
      QRect(0, 0, pixels.Width(), pixels.Height());
  if (near.isEmpty()) {
    out.status = ExtractStatus::kNothingNearClick;
    return result;
  }
  const PixelView nearView =
      pixels.Read({near.left(), near.top(), near.width(), near.height()});
  // An empty read during cancellation counts as cancelled, and otherwise as pixels being
  // unavailable.
  if (nearView.Empty()) {
    out.status =
        cancel ? ExtractStatus::kCancelled : ExtractStatus::kPixelsUnavailable;
    return result;
  }
  // The click is moved into the square's own coordinates, since the picker sees only that square.
  const ColourPick pick = PickColour(
      nearView, {start.click.x - near.left(), start.click.y - near.top()},
      start.reach);
  if (pick.status != ExtractStatus::kDone) {
    out.status = pick.status;
    return result;
  }
  const ColourRule rule{pick.colour, pick.background, start.options.tolerance};
  result.rule = rule;

  if (start.options.task == TraceTask::kMarkers) {
    out.markers = FindMarkers(
        pixels, rule, start.click,
        {start.area, kMarkerSpreadRange.fallback, start.reach}, progress);
    out.status = out.markers.status;
  } else {
    const TraceSettings settings{start.area, start.options.gapLimit,
                                 start.reach};
    // A held picture is traced straight from its pixels, while a banded one needs a match map
    // built band by band first, and the run stops if that fails.
    if (held) {
      out.trace = TraceCurve(ViewShares(ViewOf(whole), rule), start.click,
                             settings, progress);
    } else {
      MatchMapResult map = BuildMatchMap(pixels, rule, start.area, progress);
      if (map.status != ExtractStatus::kDone) {
        out.status = map.status;
        return result;
      }
      out.trace = TraceCurve(map.map, start.click, settings, progress);
    }
    out.status = out.trace.status;
  }
  // A cancel overrides whatever status the work reached.
  if (cancel) out.status = ExtractStatus::kCancelled;
  return result;
}

// With a run under way, the destructor cancels it and waits for it. The finished handler will not
// run after this, so the thread is deleted here.
TraceRun::~TraceRun() {
  if (thread_ == nullptr) return;
  state_->cancel = true;
  thread_->wait();
  delete thread_;
}

void TraceRun::Start(TraceInput input) {
  // A Start while a run is under way is ignored.
  if (thread_ != nullptr) return;
  // Each run gets a fresh State, so an earlier cancel or output does not carry over. The thread
  // holds its own shared_ptr, which keeps State alive for it.
  state_ = std::make_shared<State>();
  clock_.start();
  thread_ = QThread::create([state = state_, input = std::move(input)] {
    state->output = RunTrace(input, state->cancel, state->share);
  });
  // With this as the context object, the handler runs on this object's thread, not on the worker
  // that emits finished.
  connect(thread_, &QThread::finished, this, [this, state = state_] {
    // deleteLater is used because the thread object is the sender of the signal being handled.
    thread_->deleteLater();
    thread_ = nullptr;
    // Cancelled after the work was done but before the window took it: the
    // user still asked for nothing to be added.
    if (state->cancel) state->output.found.status = ExtractStatus::kCancelled;
    emit finished(state->output);
  });
  thread_->start();
}

}  // namespace mnx
