#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "documents/pdf_render_protocol.h"
#include "picture_source.h"
#include "platform.h"

namespace mnx {

// How a run of the drawing program ended: whole (no failure), with the
// failure it answered or one of its own, or given up when asked.
struct RenderRun {
  std::optional<PdfFailure> failure;
  bool cancelled = false;
};

// Runs the drawing program at program for request on the calling thread
// and hands each part of its answer to onAnswer as it comes in. The run
// ends when the program does, when cancel turns true, or when timeLimit
// has passed; the program is then ended at once. A program that is not
// there gives NoRenderer; one that ran too long TooSlow; one that ended
// without a whole answer (it crashed or hit its memory bound) or answered
// out of form, or pixels beyond maxPixelBytes, Failed. Safe to call from
// several threads at once: each run is a process of its own.
RenderRun RunPdfRenderer(const std::string& program,
                         const RenderRequest& request, const CancelFlag& cancel,
                         std::chrono::milliseconds timeLimit,
                         std::size_t maxPixelBytes,
                         const std::function<void(RenderAnswer&&)>& onAnswer);

}  // namespace mnx
