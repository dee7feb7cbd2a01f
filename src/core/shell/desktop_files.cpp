#include "shell/desktop_files.h"

#include <filesystem>
#include <system_error>

#include "documents/file_io.h"
#include "shell/backslash_escapes.h"
#include "shell/desktop_texts.h"

namespace mnx {

namespace {

std::string Replaced(std::string text, std::string_view what,
                     std::string_view with) {
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

// Inside a quoted argument these four must be preceded by a backslash, and a
// literal percent sign is doubled so it is not read as a field code.
std::string QuotedArgument(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    out += c;
    if (c == '%') out += '%';
  }
  out += '"';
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

// Writes text to file unless it already holds exactly that. Sets changed when
// it wrote; false when writing failed.
bool WriteIfDifferent(const std::string& file, std::string_view text,
                      bool& changed) {
  changed = false;
  if (DateiExistiert(file) && DateiLesenSicher(file) == text) return true;
  std::error_code ec;
  std::filesystem::create_directories(PathFromUtf8(file).parent_path(), ec);
  changed = !DateiSchreiben(text, file).has_value();
  return changed;
}

}  // namespace

std::string DesktopExecLine(std::string_view programPath) {
  return KeyFileValue(QuotedArgument(programPath)) + " %f";
}

std::string DesktopEntryText(std::string_view programPath,
                             std::string_view icon) {
  std::string text(kDesktopEntryTemplate);
  text = Replaced(text, "@MENSURIX_EXEC@", DesktopExecLine(programPath));
  return Replaced(text, "@MENSURIX_ICON@", KeyFileValue(icon));
}

std::string DesktopEntryFile(const std::string& dataHome) {
  return dataHome + "/applications/mensurix.desktop";
}

std::string MimeTypeFile(const std::string& dataHome) {
  return dataHome + "/mime/packages/mensurix.xml";
}

bool WriteDesktopFiles(const DesktopSide& desktop, std::string_view programPath,
                       std::string_view icon) {
  // Relative to the working folder would put the files anywhere.
  if (!desktop.dataHome.starts_with('/')) return false;
  try {
    bool mimeChanged = false;
    bool entryChanged = false;
    const bool mimeOk = WriteIfDifferent(MimeTypeFile(desktop.dataHome),
                                         kMimeTypeXml, mimeChanged);
    const bool entryOk =
        WriteIfDifferent(DesktopEntryFile(desktop.dataHome),
                         DesktopEntryText(programPath, icon), entryChanged);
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

}  // namespace mnx
