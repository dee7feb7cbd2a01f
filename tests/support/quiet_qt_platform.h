#pragma once

#include <string>
#include <vector>

#include "qt_platform.h"

namespace mnx {

// The real platform, pictures and all, with its message boxes recorded
// instead of shown: a box would wait for a click no test gives (start-up
// says so when the test's program folder has no language file).
class QuietQtPlatform : public QtPlatform {
 public:
  void ShowMessage(const std::string& text, const std::string& /*caption*/,
                   MessageIcon /*icon*/) override {
    messages.push_back(text);
  }

  std::vector<std::string> messages;
};

}  // namespace mnx
