// Path splitting: the pieces join to the path, the extension is the file
// name's last dot onwards, and a project path stays in the picture's folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "documents/path_split.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  const mnx::PathParts parts = mnx::PfadZerlegen(path);

  FUZZ_CHECK(parts.folder + parts.name + parts.extension == path);
  FUZZ_CHECK(parts.folder.empty() || parts.folder.back() == '/' ||
             parts.folder.back() == '\\');
  const std::string file = parts.name + parts.extension;
  FUZZ_CHECK(file.find_first_of("/\\") == std::string::npos);
  // The extension starts at the file name's last dot, and only there.
  if (parts.extension.empty()) {
    FUZZ_CHECK(parts.name.find('.') == std::string::npos);
  } else {
    FUZZ_CHECK(parts.extension.rfind('.') == 0);
  }

  const std::string project = mnx::ProjectPathFor(path);
  FUZZ_CHECK(project == parts.folder + parts.name + ".mnx");
  FUZZ_CHECK(mnx::PfadZerlegen(project).folder == parts.folder);
  return 0;
}
