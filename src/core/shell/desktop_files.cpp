#include "shell/desktop_files.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "documents/file_io.h"
#include "documents/text_encoding.h"
#include "shell/backslash_escapes.h"
#include "shell/desktop_texts.h"

namespace mnx {

namespace fs = std::filesystem;

namespace {

// The characters an argument of Exec may hold only inside quotes.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
// Inside quotes these four take a backslash.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

constexpr std::string_view kMimeType = "application/x-mensurix-project";

bool IsControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

// How far the openers of a desktop entry get with a program path in Exec,
// worst first. Openers that read the entry themselves (xdg-open without a
// known desktop, and the file managers that call it) take the first word as
// it stands, quotes included, and hand it to a shell's word splitting and
// file name patterns; GLib's openers look the first word up before they
// undo "%%". Only a plain path serves them all.
enum class ExecFit {
  Unusable,   // not UTF-8, or a control character without an escape
  Percent,    // holds "%": no opener finds the program
  NotForAll,  // needs quotes, or holds "=" or a pattern bracket
  Plain,
};

bool NeedsQuotes(std::string_view path) {
  return std::ranges::any_of(path, [](char c) {
    return IsControl(c) || kReserved.find(c) != std::string_view::npos;
  });
}

ExecFit FitOf(std::string_view path) {
  if (!IsValidUtf8(path)) return ExecFit::Unusable;
  ExecFit fit = ExecFit::Plain;
  for (const char c : path) {
    if (IsControl(c) && !BackslashEscape(c)) return ExecFit::Unusable;
    if (c == '%') fit = ExecFit::Percent;
  }
  if (fit == ExecFit::Plain &&
      (NeedsQuotes(path) || path.find_first_of("=[]") != std::string::npos)) {
    fit = ExecFit::NotForAll;
  }
  return fit;
}

// An icon path needs only to be text the entry can hold.
bool FitsAsIcon(std::string_view icon) {
  return IsValidUtf8(icon) && std::ranges::none_of(icon, IsControl);
}

// A literal percent sign is doubled so it is not read as a field code; in
// quotes four characters take a backslash.
std::string ExecArgument(std::string_view text) {
  const bool quoted = NeedsQuotes(text);
  std::string out = quoted ? "\"" : "";
  for (const char c : text) {
    if (quoted && kEscapedInQuotes.find(c) != std::string_view::npos) {
      out += '\\';
    }
    out += c;
    if (c == '%') out += '%';
  }
  if (quoted) out += '"';
  return out;
}

// The escapes of a string value in a desktop entry, applied over the
// argument quoting.
std::string KeyFileValue(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (const auto escape = BackslashEscape(c)) {
      out += *escape;
    } else {
      out += c;
    }
  }
  return out;
}

std::string Replaced(std::string text, std::string_view what,
                     std::string_view with) {
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

bool IsLink(const std::string& path) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(PathFromUtf8(path), ec));
}

void RemoveLink(const std::string& path) {
  std::error_code ec;
  if (IsLink(path)) fs::remove(PathFromUtf8(path), ec);
}

// Makes link name target, replacing whatever link or file is there in one
// step. False when it could not.
bool PointLinkAt(const std::string& link, std::string_view target) {
  const fs::path at = PathFromUtf8(link);
  const fs::path to = PathFromUtf8(std::string(target));
  std::error_code ec;
  if (IsLink(link) && fs::read_symlink(at, ec) == to) return true;
  fs::create_directories(at.parent_path(), ec);
  const fs::path temp =
      at.parent_path() / (".link-" + std::to_string(::getpid()));
  fs::remove(temp, ec);
  fs::create_symlink(to, temp, ec);
  if (ec) return false;
  fs::rename(temp, at, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

std::string StandInIcon(const std::string& dataHome) {
  return dataHome + "/mensurix/mensurix.png";
}

// The icon as the entry names it: a path the entry cannot hold is shown
// through a link, or else the theme's icon.
std::string EntryIcon(const std::string& dataHome, std::string_view icon) {
  const std::string standIn = StandInIcon(dataHome);
  if (FitsAsIcon(icon)) {
    RemoveLink(standIn);
    return std::string(icon);
  }
  return PointLinkAt(standIn, icon) ? standIn : "mensurix";
}

// The program as the entry names it: its own path when that serves at least
// as well as the link, else the link to it.
std::string EntryProgram(const std::string& dataHome,
                         std::string_view program) {
  const std::string standIn = StandInProgram(dataHome);
  const ExecFit own = FitOf(program);
  if (own != ExecFit::Plain && FitOf(standIn) > own &&
      PointLinkAt(standIn, program)) {
    return standIn;
  }
  RemoveLink(standIn);
  return std::string(program);
}

// Writes text to file unless it already holds exactly that; a link there is
// replaced, never written through. Sets changed when it wrote; false when
// writing failed.
bool WriteIfDifferent(const std::string& file, std::string_view text,
                      bool& changed) {
  changed = false;
  if (!IsLink(file) && DateiExistiert(file) && DateiLesenSicher(file) == text) {
    return true;
  }
  std::error_code ec;
  fs::create_directories(PathFromUtf8(file).parent_path(), ec);
  changed = !DateiSchreiben(text, file, AtLink::Replace).has_value();
  return changed;
}

// The value of the entry's Exec line, if it has one.
std::optional<std::string> ExecValue(const std::string& entryFile) {
  const std::string text = "\n" + DateiLesenSicher(entryFile);
  const std::size_t at = text.find("\nExec=");
  if (at == std::string::npos) return std::nullopt;
  const std::size_t start = at + 6;
  return text.substr(start, text.find('\n', start) - start);
}

bool StartsProgram(const std::string& entryFile, std::string_view program) {
  const std::optional<std::string> exec = ExecValue(entryFile);
  const std::optional<std::string> started =
      exec ? ExecProgram(*exec) : std::nullopt;
  std::error_code ec;
  return started && fs::equivalent(PathFromUtf8(*started),
                                   PathFromUtf8(std::string(program)), ec);
}

}  // namespace

std::optional<std::string> DesktopExecLine(std::string_view program) {
  if (FitOf(program) == ExecFit::Unusable) return std::nullopt;
  return KeyFileValue(ExecArgument(program)) + " %f";
}

std::optional<std::string> ExecProgram(std::string_view execValue) {
  std::string text;
  for (std::size_t i = 0; i < execValue.size(); ++i) {
    const char c = execValue[i];
    const auto plain = c == '\\' && i + 1 < execValue.size()
                           ? BackslashUnescape(execValue[i + 1])
                           : std::nullopt;
    if (plain) ++i;
    text += plain.value_or(c);
  }
  std::string word;
  if (text.starts_with('"')) {
    std::size_t i = 1;
    for (; i < text.size() && text[i] != '"'; ++i) {
      if (text[i] == '\\' && i + 1 < text.size()) ++i;
      word += text[i];
    }
    if (i >= text.size()) return std::nullopt;
  } else {
    word = text.substr(0, text.find(' '));
  }
  if (word.empty()) return std::nullopt;
  return Replaced(word, "%%", "%");
}

std::optional<std::string> DesktopEntryText(std::string_view program,
                                            std::string_view icon) {
  const std::optional<std::string> exec = DesktopExecLine(program);
  if (!exec) return std::nullopt;
  std::string text(kDesktopEntryTemplate);
  text = Replaced(text, "@MENSURIX_EXEC@", *exec);
  return Replaced(text, "@MENSURIX_ICON@", KeyFileValue(icon));
}

std::string DesktopEntryFile(const std::string& dataHome) {
  return dataHome + "/applications/mensurix.desktop";
}

std::string MimeTypeFile(const std::string& dataHome) {
  return dataHome + "/mime/packages/mensurix.xml";
}

std::string StandInProgram(const std::string& dataHome) {
  return dataHome + "/mensurix/Mensurix";
}

bool WriteDesktopFiles(const DesktopSide& desktop, std::string_view program,
                       std::string_view icon) {
  // Relative to the working folder would put the files anywhere.
  if (!desktop.dataHome.starts_with('/')) return false;
  try {
    const std::optional<std::string> entry =
        DesktopEntryText(EntryProgram(desktop.dataHome, program),
                         EntryIcon(desktop.dataHome, icon));
    if (!entry) return false;
    bool mimeChanged = false;
    bool entryChanged = false;
    const bool mimeOk = WriteIfDifferent(MimeTypeFile(desktop.dataHome),
                                         kMimeTypeXml, mimeChanged);
    const bool entryOk = WriteIfDifferent(DesktopEntryFile(desktop.dataHome),
                                          *entry, entryChanged);
    if (desktop.run && mimeChanged) {
      desktop.run("update-mime-database", {desktop.dataHome + "/mime"});
    }
    if (desktop.run && entryChanged) {
      desktop.run("update-desktop-database",
                  {desktop.dataHome + "/applications"});
    }
    return mimeOk && entryOk;
  } catch (const std::exception&) {
    return false;
  }
}

bool RegisteredSystemWide(const std::string& programFolder,
                          const std::vector<std::string>& systemDataFolders) {
  try {
    fs::path folder = PathFromUtf8(programFolder);
    if (!folder.has_filename()) folder = folder.parent_path();
    if (!folder.is_absolute() || folder.filename() != "bin") return false;
    const fs::path share = folder.parent_path() / "share";
    std::error_code ec;
    const bool readBySystem =
        std::ranges::any_of(systemDataFolders, [&](const std::string& d) {
          return d.starts_with('/') &&
                 fs::equivalent(PathFromUtf8(d), share, ec);
        });
    return readBySystem &&
           fs::is_regular_file(share / "applications" / "mensurix.desktop",
                               ec) &&
           fs::is_regular_file(share / "mime" / "packages" / "mensurix.xml",
                               ec);
  } catch (const std::exception&) {
    return false;
  }
}

void RemoveUserCopies(const DesktopSide& desktop, std::string_view program) {
  if (!desktop.dataHome.starts_with('/')) return;
  try {
    const std::string entry = DesktopEntryFile(desktop.dataHome);
    std::error_code ec;
    if (StartsProgram(entry, program) && fs::remove(PathFromUtf8(entry), ec) &&
        desktop.run) {
      desktop.run("update-desktop-database",
                  {desktop.dataHome + "/applications"});
    }
    // An entry of another copy of the program keeps what it relies on.
    if (fs::exists(fs::symlink_status(PathFromUtf8(entry), ec))) return;
    RemoveLink(StandInProgram(desktop.dataHome));
    RemoveLink(StandInIcon(desktop.dataHome));
    const std::string mime = MimeTypeFile(desktop.dataHome);
    const bool ours = !IsLink(mime) && DateiLesenSicher(mime).find(
                                           "type=\"" + std::string(kMimeType) +
                                           "\"") != std::string::npos;
    if (ours && fs::remove(PathFromUtf8(mime), ec) && desktop.run) {
      desktop.run("update-mime-database", {desktop.dataHome + "/mime"});
    }
  } catch (const std::exception&) {
    // What cannot be looked at stays as it is.
  }
}

}  // namespace mnx
