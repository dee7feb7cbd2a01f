#include "documents/project_io.h"

#include <unistd.h>

#include <cstdint>
#include <string>
#include <utility>

#include "app/settings_change.h"
#include "app/straighten_texts.h"
#include "documents/file_io.h"
#include "documents/path_split.h"
#include "documents/pdf_pages.h"
#include "documents/picture_loading.h"
#include "documents/project_file.h"
#include "documents/text_encoding.h"
#include "geometry.h"
#include "i18n/language_choice.h"
#include "measure/calibration.h"
#include "view/straightening_lines.h"

namespace mnx {

namespace {

constexpr const char* kCaption = "Mensurix";

// Enough for any first line a reader takes: the longest field and its tag.
constexpr std::size_t kFirstLineBytes = 70'000;

MeasureFields<Plain> MeasuresOf(const Rect& r) {
  return {r.left, r.top, r.width, r.height};
}

ProjectValues ValuesOf(const Form1State& s) {
  const PathParts picture = PfadZerlegen(s.picture.lblpfad);
  ProjectValues v;
  v.bild = picture.name + picture.extension;
  v.windowState = static_cast<int>(s.window.windowState);
  v.window = MeasuresOf(s.window.outer);
  v.xAchse = MeasuresOf(s.bars.xAchse);
  v.xTick = MeasuresOf(s.bars.xTick);
  v.yAchse = MeasuresOf(s.bars.yAchse);
  v.yTick = MeasuresOf(s.bars.yTick);
  v.startX = s.calibration.startX;
  v.startY = s.calibration.startY;
  v.endeX = s.calibration.endeX;
  v.endeY = s.calibration.endeY;
  v.logX = s.calibration.logX;
  v.logY = s.calibration.logY;
  v.formatX = s.calibration.formatX;
  v.formatY = s.calibration.formatY;
  v.achsendicke = s.settings.achsendicke;
  v.achsenfarbe = s.settings.achsenfarbe;
  v.mausCursorBild = s.settings.mausCursorBild;
  v.mausCursorAchsen = s.settings.mausCursorAchsen;
  v.bildStrecken = s.settings.bildStrecken;
  v.txtErg = s.list.txtErg;
  v.txtAvg = s.list.txtAvg;
  const ProjectExtras straightening = StraighteningLines(s.straightening);
  v.extras.insert(v.extras.end(), straightening.begin(), straightening.end());
  if (s.picture.seite > 0) v.extras.push_back(SeiteLine(s.picture.seite));
  return v;
}

// The path a save writes: a page of a PDF file has a project of its own.
std::string ProjectPathOf(const PictureState& picture) {
  return picture.seite > 0 ? PageProjectPathFor(picture.lblpfad, picture.seite)
                           : ProjectPathFor(picture.lblpfad);
}

// The picture named in line 1, or for a page of a PDF file the page, comes
// before the window geometry, as a picture does.
void LoadNamedPicture(Form1State& s, Platform& platform, std::string picture,
                      int seite) {
  s.picture.lblpfad = std::move(picture);
  s.picture.seite = seite;
  s.picture.seiten = 0;
  if (seite > 0) {
    SeiteInImgBildEinfügen(s, platform, s.picture.lblpfad, seite);
  } else {
    BildInImgBildEinfügen(s, platform, s.picture.lblpfad);
  }
}

// The picture lies beside its project: only the file name of line 1 counts,
// so a crafted file cannot point a later save at another folder. A name
// with control characters (a NUL would cut the path short) is no name, and
// nor are "." and "..", which name folders.
// The name's bytes as they stand find a file named in the file system's
// own bytes; a name that is no UTF-8 and names no such file came from
// Windows and is read as its text.
std::optional<std::string> PicturePath(
    const std::string& folder, const std::optional<std::string>& value) {
  if (!value) return std::nullopt;
  for (const char c : *value) {
    if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
  }
  const PathParts parts = PfadZerlegen(*value);
  const std::string name = parts.name + parts.extension;
  if (name == "." || name == "..") return std::nullopt;
  std::string path = folder + name;
  if (IsValidUtf8(name) || DateiExistiert(path)) return path;
  path = folder;
  AppendFileText(path, name);
  return path;
}

// A field the file does not hold, or one the window cannot take, is skipped.
void SetSizeField(float& target, const std::optional<float>& value) {
  if (value) SetSize(target, *value);
}

void SetPositionField(float& target, const std::optional<float>& value) {
  if (value) SetPosition(target, *value);
}

void SetText(std::string& target, const std::optional<std::string>& value) {
  if (value) target = *value;
}

// A changed size runs the window's resize handling before anything else
// takes its place in the window.
void ApplyWindow(Form1State& s, const MeasureFields<std::optional>& m) {
  if (!WindowTakesSize(s.window)) return;
  Rect& outer = s.window.outer;
  const Rect before = outer;
  SetSizeField(outer.width, m.width);
  SetSizeField(outer.height, m.height);
  SetPositionField(outer.left, m.left);
  SetPositionField(outer.top, m.top);
  if (outer.width != before.width || outer.height != before.height) {
    Form_Resize(s);
  }
}

void ApplyBar(Rect& bar, const MeasureFields<std::optional>& m) {
  SetPositionField(bar.left, m.left);
  SetSizeField(bar.width, m.width);
  SetSizeField(bar.height, m.height);
  SetPositionField(bar.top, m.top);
}

// The straightening belongs to the picture the project names, which is
// loaded by now: one the file keeps is checked against it, and one that
// makes no lines is left out with a word to the user. The mode and the
// undo step of the picture before go with it.
void ApplyStraightening(Form1State& s, Platform& platform,
                        const std::string& path, const ProjectExtras& extras) {
  ForgetStraightenMode(s);
  const StoredStraightening stored = ReadStraighteningLines(
      extras, {s.picture.bildBreitePixel, s.picture.bildHöhePixel});
  s.straightening = stored.lines;
  if (stored.refusal) {
    platform.ShowMessage(
        MessageText(s.sprache, kStraightenStoredLeftOut) + "\n" + path +
            "\n\n" +
            MessageText(s.sprache, StraightenRefusalMessage(*stored.refusal)),
        kCaption, MessageIcon::Warning);
  }
}

void ApplySetting(Form1State& s, SettingBox box,
                  const std::optional<std::string>& text,
                  char decimalSeparator) {
  if (text) SettingBoxChanged(s, box, *text, decimalSeparator);
}

}  // namespace

std::optional<std::string> ProjektSpeichern(const Form1State& s,
                                            Platform& platform) {
  const PathParts picture = PfadZerlegen(s.picture.lblpfad);
  if (picture.name.empty() && picture.extension.empty()) {
    platform.ShowMessage(MessageText(s.sprache, kSaveWithoutPicture), kCaption,
                         MessageIcon::Warning);
    return std::nullopt;
  }
  const std::string path = ProjectPathOf(s.picture);
  const std::string text =
      ProjectFileText(ValuesOf(s), platform.DecimalSeparator());
  if (const std::optional<std::string> reason = DateiSchreiben(text, path)) {
    platform.ShowMessage(MessageText(s.sprache, kProjectNotSaved) + "\n" +
                             path + "\n\n" + *reason,
                         kCaption, MessageIcon::Warning);
    return std::nullopt;
  }
  return path;
}

bool ProjektLaden(Form1State& s, Platform& platform, const std::string& path) {
  FileBytes file = DateiLesenSicher(path, kMaxProjectBytes);
  if (file.failure == ReadFailure::TooLarge) {
    platform.ShowMessage("The project file is too large to open:\n" + path +
                             "\n\nA project file may hold at most " +
                             std::to_string(kMaxProjectBytes >> 20) + " MB.",
                         kCaption, MessageIcon::Warning);
  }
  if (file.bytes.empty()) return false;
  ProjectReading r = ReadProjectFile(file.bytes);
  file = {};  // the list is read; its bytes are not needed any more

  if (auto picture = PicturePath(PfadZerlegen(path).folder, r.bild)) {
    const int seite = IsPdfPath(*picture) ? SeiteOf(r.extras, path) : 0;
    LoadNamedPicture(s, platform, std::move(*picture), seite);
  }
  if (r.windowState && *r.windowState >= 0 && *r.windowState <= 2) {
    s.window.windowState = static_cast<WindowState>(*r.windowState);
  }
  platform.ProcessEvents();
  ApplyWindow(s, r.window);

  ApplyBar(s.bars.xAchse, r.xAchse);
  ApplyBar(s.bars.xTick, r.xTick);
  ApplyBar(s.bars.yAchse, r.yAchse);
  ApplyBar(s.bars.yTick, r.yTick);

  Calibration& c = s.calibration;
  SetText(c.startX, r.startX);
  SetText(c.startY, r.startY);
  SetText(c.endeX, r.endeX);
  SetText(c.endeY, r.endeY);
  // A changed box resets its pattern; the stored patterns follow and win.
  if (r.logX && *r.logX != c.logX) chkLogX_Click(c, *r.logX);
  if (r.logY && *r.logY != c.logY) chkLogY_Click(c, *r.logY);
  SetText(c.formatX, r.formatX);
  SetText(c.formatY, r.formatY);

  const char separator = platform.DecimalSeparator();
  ApplySetting(s, SettingBox::Achsendicke, r.achsendicke, separator);
  ApplySetting(s, SettingBox::Achsenfarbe, r.achsenfarbe, separator);
  ApplySetting(s, SettingBox::MausCursorBild, r.mausCursorBild, separator);
  ApplySetting(s, SettingBox::MausCursorAchsen, r.mausCursorAchsen, separator);
  if (r.bildStrecken) SetBildStrecken(s, *r.bildStrecken);

  if (r.txtErg) {
    // The points taken before belong to another list now.
    ReplacePoints(s.list, std::move(*r.txtErg));
  }
  if (r.txtAvg) s.list.txtAvg = std::move(*r.txtAvg);
  ApplyStraightening(s, platform, path, r.extras);
  return true;
}

std::optional<ProjectPicture> ProjectPictureOf(const std::string& path) {
  // The first line alone tells a picture file from a PDF file, so a large
  // project of a picture is not read for it.
  const int fd = OpenRegularFileForReading(path);
  if (fd < 0) return std::nullopt;
  std::string head(kFirstLineBytes, '\0');
  const ssize_t got = ::read(fd, head.data(), head.size());
  ::close(fd);
  if (got <= 0) return std::nullopt;
  head.resize(static_cast<std::size_t>(got));
  head.resize(std::min(head.size(), head.find('\n')));
  const std::string folder = PfadZerlegen(path).folder;
  std::optional<std::string> picture =
      PicturePath(folder, ReadProjectFile(head).bild);
  if (!picture) return std::nullopt;
  if (!IsPdfPath(*picture)) return ProjectPicture{std::move(*picture), 0};
  const FileBytes file = DateiLesenSicher(path, kMaxProjectBytes);
  const ProjectReading r = ReadProjectFile(file.bytes);
  return ProjectPicture{std::move(*picture), SeiteOf(r.extras, path)};
}

}  // namespace mnx
