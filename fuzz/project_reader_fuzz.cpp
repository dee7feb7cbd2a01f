// The project reader. Whatever a file holds:
// - a project written from what was read reads back to the same project;
// - every measure read is finite and within the largest measure;
// - opening it asks only for a picture inside the project's own folder and
//   leaves every size of the window finite and not negative.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "app/form1_state.h"
#include "documents/path_split.h"
#include "documents/project_file.h"
#include "documents/project_io.h"
#include "fake_platform.h"
#include "fuzz_check.h"
#include "run_folder.h"

namespace {

template <class T>
T Or(const std::optional<T>& value, T fallback) {
  return value ? *value : fallback;
}

mnx::MeasureFields<mnx::Plain> Measures(
    const mnx::MeasureFields<std::optional>& m) {
  for (const auto& v : {m.left, m.top, m.width, m.height}) {
    FUZZ_CHECK(!v ||
               (std::isfinite(*v) && std::fabs(*v) <= mnx::kMaxMeasureTwips));
  }
  return {Or(m.left, 0.f), Or(m.top, 0.f), Or(m.width, 0.f), Or(m.height, 0.f)};
}

// What a writer makes of a reading: every missing field at a plain default.
mnx::ProjectValues Values(const mnx::ProjectReading& r) {
  mnx::ProjectValues v;
  v.bild = Or(r.bild, std::string());
  v.windowState = Or(r.windowState, 0);
  v.window = Measures(r.window);
  v.xAchse = Measures(r.xAchse);
  v.xTick = Measures(r.xTick);
  v.yAchse = Measures(r.yAchse);
  v.yTick = Measures(r.yTick);
  v.startX = Or(r.startX, std::string());
  v.startY = Or(r.startY, std::string());
  v.endeX = Or(r.endeX, std::string());
  v.endeY = Or(r.endeY, std::string());
  v.logX = Or(r.logX, false);
  v.logY = Or(r.logY, false);
  v.formatX = Or(r.formatX, std::string());
  v.formatY = Or(r.formatY, std::string());
  v.achsendicke = Or(r.achsendicke, std::string());
  v.achsenfarbe = Or(r.achsenfarbe, std::string());
  v.mausCursorBild = Or(r.mausCursorBild, std::string());
  v.mausCursorAchsen = Or(r.mausCursorAchsen, std::string());
  v.bildStrecken = Or(r.bildStrecken, false);
  v.txtErg = Or(r.txtErg, std::string());
  v.txtAvg = Or(r.txtAvg, std::string());
  return v;
}

void CheckSize(const mnx::Rect& r) {
  FUZZ_CHECK(std::isfinite(r.left) && std::isfinite(r.top));
  FUZZ_CHECK(std::isfinite(r.width) && r.width >= 0);
  FUZZ_CHECK(std::isfinite(r.height) && r.height >= 0);
}

// The folder itself (an empty or "." name) is no picture but does not leave
// it either; ".." does.
bool InsideFolder(const std::string& path, const std::string& folder) {
  const mnx::PathParts parts = mnx::PfadZerlegen(path);
  return parts.folder == folder && parts.name + parts.extension != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const mnx::ProjectValues read = Values(mnx::ReadProjectFile(text));
  for (const char separator : {'.', ','}) {
    const std::string written = mnx::ProjectFileText(read, separator);
    const mnx::ProjectValues again = Values(mnx::ReadProjectFile(written));
    FUZZ_CHECK(mnx::ProjectFileText(again, separator) == written);
  }

  const std::string folder = RunFolder("project-fuzz") + "/";
  const std::string path = folder + "project.mnx";
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  mnx::Form1State s;
  const std::string before = s.picture.lblpfad;
  mnx::FakePlatform platform;
  mnx::ProjektLaden(s, platform, path);
  for (const std::string& asked : platform.loadedPictures) {
    FUZZ_CHECK(InsideFolder(asked, folder));
  }
  FUZZ_CHECK(s.picture.lblpfad == before ||
             InsideFolder(s.picture.lblpfad, folder));
  for (const mnx::Rect& r :
       {s.window.outer, s.bars.xAchse, s.bars.xTick, s.bars.yAchse,
        s.bars.yTick, s.layout.imgBild, s.layout.frame1, s.layout.frame2,
        s.layout.txtErg, s.layout.txtAvg}) {
    CheckSize(r);
  }
  return 0;
}
