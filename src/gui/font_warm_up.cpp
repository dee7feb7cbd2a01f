#include "font_warm_up.h"

#include <dlfcn.h>

namespace mnx {

FontWarmUp::FontWarmUp() {
  // The toolkit's own copy of the library, found among what is loaded
  // already. Once the configuration is read, the toolkit's own call to read
  // it returns at once.
  using Init = int (*)();
  const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
  if (init != nullptr) thread_ = std::thread(init);
}

FontWarmUp::~FontWarmUp() { Wait(); }

void FontWarmUp::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace mnx
