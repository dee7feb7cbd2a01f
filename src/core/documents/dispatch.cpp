#include "documents/dispatch.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/straighten_mode.h"
#include "documents/file_io.h"
#include "documents/path_split.h"
#include "documents/pdf_pages.h"
#include "documents/picture_loading.h"
#include "documents/project_io.h"

namespace mnx {

namespace {

// Compared in ASCII so that no regional setting bends the letters.
bool IsProjectExtension(std::string_view extension) {
  constexpr std::string_view kProject = ".mnx";
  return std::equal(extension.begin(), extension.end(), kProject.begin(),
                    kProject.end(), [](char c, char lower) {
                      return (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) ==
                             lower;
                    });
}

}  // namespace

Opened BildOderMNXLaden(Form1State& s, Platform& platform,
                        const std::string& datei) {
  // A folder, a pipe or a device is neither picture nor project; taking it
  // as the picture's path would point the next save at its parent folder.
  if (IsOtherThanFile(datei)) return Opened::Nothing;
  if (IsProjectExtension(PfadZerlegen(datei).extension)) {
    return ProjektLaden(s, platform, datei) ? Opened::Project : Opened::Nothing;
  }
  if (IsPdfPath(datei)) return PdfSeiteLaden(s, platform, datei, 1);
  // A project beside the picture wins; one that cannot be read (a folder of
  // that name, an empty or unreadable file) would otherwise leave the user
  // with nothing at all, so the picture is shown then.
  if (!datei.empty()) {
    const std::string project = ProjectPathFor(datei);
    if (DateiExistiert(project) && ProjektLaden(s, platform, project)) {
      return Opened::Project;
    }
  }
  s.picture.lblpfad = datei;
  s.picture.seite = 0;
  s.picture.seiten = 0;
  BildInImgBildEinfügen(s, platform, datei);
  // A straightening fits the picture it was clicked on, never the next.
  s.straightening.reset();
  ForgetStraightenMode(s);
  return Opened::Picture;
}

Opened PdfSeiteLaden(Form1State& s, Platform& platform, const std::string& pdf,
                     int seite) {
  if (IsOtherThanFile(pdf)) return Opened::Nothing;
  const std::string project = PageProjectPathFor(pdf, seite);
  if (DateiExistiert(project) && ProjektLaden(s, platform, project)) {
    return Opened::Project;
  }
  if (!SeiteInImgBildEinfügen(s, platform, pdf, seite)) return Opened::Nothing;
  s.picture.lblpfad = pdf;
  s.picture.seite = seite;
  return Opened::Picture;
}

std::optional<PdfPageRef> PdfPageOpenedBy(const std::string& datei) {
  if (datei.empty() || IsOtherThanFile(datei)) return std::nullopt;
  if (IsPdfPath(datei)) return PdfPageRef{datei, 0};
  std::string project = datei;
  if (!IsProjectExtension(PfadZerlegen(datei).extension)) {
    project = ProjectPathFor(datei);
    if (!DateiExistiert(project)) return std::nullopt;
  }
  const std::optional<ProjectPicture> named = ProjectPictureOf(project);
  if (!named || !IsPdfPath(named->path)) return std::nullopt;
  return PdfPageRef{named->path, named->seite};
}

bool OpensNothing(const std::string& datei) {
  if (IsOtherThanFile(datei)) return true;
  if (!IsProjectExtension(PfadZerlegen(datei).extension)) return false;
  std::error_code error;
  return std::filesystem::file_size(datei, error) == 0 || error;
}

std::string OpenDialogFolder(const std::string& lblpfad,
                             const std::string& lastFolder,
                             const std::string& home) {
  const auto isFolder = [](const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
  };
  const std::string pictureFolder = PfadZerlegen(lblpfad).folder;
  for (const std::string* folder : {&pictureFolder, &lastFolder}) {
    if (isFolder(*folder)) return *folder;
  }
  return home;
}

bool ReadsPictureFirst(const std::string& datei) {
  return !datei.empty() && !IsOtherThanFile(datei) &&
         !IsProjectExtension(PfadZerlegen(datei).extension) &&
         !IsPdfPath(datei) && !DateiExistiert(ProjectPathFor(datei));
}

}  // namespace mnx
