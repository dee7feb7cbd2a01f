#pragma once

#include <optional>

namespace mnx {

// Runs an export or the help asked for on the command line, without any
// window and without a display, and returns the exit code; nothing when
// the command line names a file to open.
std::optional<int> RunHeadlessCommandLine(int argc, char** argv);

}  // namespace mnx
