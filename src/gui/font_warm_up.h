#pragma once

#include <thread>

namespace mnx {

// Reads the system's font configuration on a thread of its own, so that it
// is read while the toolkit connects to the display rather than when the
// window lays out its first text. Reading it costs about as much as the
// connection; the toolkit then finds it read. Where the toolkit does not use
// the font configuration library, nothing happens.
class FontWarmUp {
 public:
  FontWarmUp();
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  // Waits until the configuration is read. Call it before the first text is
  // laid out: the toolkit would otherwise read it a second time meanwhile.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace mnx
