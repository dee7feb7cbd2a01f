// The language file, whatever it holds, read the way the windows and the
// messages read it:
// - a file that is there is read, or is empty; its text comes normalised,
//   with no doubled TAB and no empty line left;
// - its text is valid UTF-8, whether the bytes were UTF-8, Windows-1252 or
//   UTF-16 behind a byte order mark;
// - every text looked up is at most kMaxTextBytes long, valid UTF-8, holds
//   no TAB and no line-break token, and each window row gets one, unless
//   the file gives no row a text: then the window is told why and gets
//   none;
// - the program's own messages never come up empty;
// - the quick replacement of runs gives what replacing pass after pass, as
//   the language file's rules describe it, gives.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "documents/text_encoding.h"
#include "fuzz_check.h"
#include "i18n/language_choice.h"
#include "i18n/language_file.h"
#include "i18n/message_keys.h"
#include "i18n/text_lookup.h"
#include "i18n/window_texts.h"
#include "run_folder.h"
#include "temp_folder.h"

namespace {

// Replaces every occurrence left to right in one pass and tests again, as
// long as the text shrinks; the long way round that TextErsetzen shortens.
std::string ReplacePassByPass(std::string text, std::string_view find,
                              std::string_view replacement) {
  if (find.empty()) return text;
  while (text.find(find) != std::string::npos) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(find); at != std::string::npos;
         at = text.find(find, from)) {
      out.append(text, from, at - from);
      out += replacement;
      from = at + find.size();
    }
    out.append(text, from);
    text = std::move(out);
    if (replacement.size() >= find.size()) break;
  }
  return text;
}

void CheckText(const std::string& text) {
  FUZZ_CHECK(text.size() <= mnx::kMaxTextBytes);
  FUZZ_CHECK(mnx::IsValidUtf8(text));
  FUZZ_CHECK(text.find('\t') == std::string::npos);
  FUZZ_CHECK(text.find("[ENTER]") == std::string::npos);
}

// The window texts as the window reads them (the file read once more), in
// a language the file may lack.
void CheckWindow(const std::string& path, const mnx::LanguageFile& file) {
  const mnx::TextUpdate update =
      mnx::SpracheEinstellen({path, 1}, mnx::Form1Texts());
  const bool read = file.state == mnx::LanguageFileState::Read;
  FUZZ_CHECK(update.problem.empty() == !update.texts.empty());
  FUZZ_CHECK(update.texts.empty() ||
             (read && update.texts.size() == mnx::Form1Texts().size()));
  bool anyText = false;
  for (const mnx::WindowText& text : update.texts) {
    CheckText(text.text);
    anyText = anyText || !text.text.empty();
  }
  FUZZ_CHECK(anyText == !update.texts.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = RunFolder("language-fuzz") + "/Sprachen.txt";
  mnx::WriteBytes(path, std::string(bytes));

  const mnx::LanguageFile file = mnx::ReadLanguageFile(path);
  FUZZ_CHECK(file.state == mnx::LanguageFileState::Read ||
             file.state == mnx::LanguageFileState::Empty);
  const bool read = file.state == mnx::LanguageFileState::Read;
  FUZZ_CHECK(read != file.text.empty());
  FUZZ_CHECK(mnx::IsValidUtf8(file.text));
  FUZZ_CHECK(file.text.find("\t\t") == std::string::npos);
  FUZZ_CHECK(file.text.find("\r\n\r\n") == std::string::npos);
  FUZZ_CHECK(mnx::NormaliseKeyLines(file.text) == file.text);

  CheckWindow(path, file);
  const mnx::Localisation german{path, 1};
  CheckText(mnx::MeldungLaden(german, mnx::kAboutDescriptionKey));
  FUZZ_CHECK(!mnx::MessageText(german, mnx::kSaveQuestion).empty());
  // Every key the program looks up, in every column, straight from the text
  // read, as the file is read afresh at each lookup.
  for (const std::int16_t index : {0, 1, 7}) {
    for (const auto rows : {mnx::Form1Texts(), mnx::FrmSettingsTexts()}) {
      for (const mnx::TextRow& row : rows) {
        CheckText(mnx::SprachenDatenHolen(row.key, file.text, index));
      }
    }
    for (const std::string_view key : mnx::kMessageKeys) {
      CheckText(mnx::SprachenDatenHolen(key, file.text, index));
    }
  }

  // Replacements that collapse runs take a shortcut; others, growing ones
  // and units that overlap themselves among them, do not.
  static constexpr std::pair<std::string_view, std::string_view>
      kReplacements[]{
          {"\t\t", "\t"},    {"\r\n\r\n", "\r\n"}, {"[ENTER]", "\r\n"},
          {"aa", "a"},       {"abab", "ab"},       {"aaaa", "aa"},
          {"abaaba", "aba"}, {"ab", "ba"},         {"a", "aa"},
      };
  const std::string text(bytes);
  for (const auto& [find, replacement] : kReplacements) {
    FUZZ_CHECK(mnx::TextErsetzen(text, find, replacement) ==
               ReplacePassByPass(text, find, replacement));
  }
  return 0;
}
