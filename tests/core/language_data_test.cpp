// Checks the delivered language file against the keys the program looks up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/straighten_texts.h"
#include "app/trace_texts.h"
#include "documents/text_encoding.h"
#include "i18n/message_keys.h"
#include "i18n/pdf_messages.h"
#include "i18n/text_lookup.h"
#include "i18n/window_texts.h"
#include "results/results_texts.h"
#include "temp_folder.h"

namespace mnx {
namespace {

// MENSURIX_DATA_DIR must be defined by the build as the folder holding the delivered Sprachen.txt.
const std::string kPath = std::string(MENSURIX_DATA_DIR) + "/Sprachen.txt";

// Collects the keys from the message, PDF, results, straighten and trace tables and from both
// window text tables, in that order; a key found in two tables is pushed twice.
std::vector<std::string_view> KeysTheProgramLooksUp() {
  std::vector<std::string_view> keys(kMessageKeys.begin(), kMessageKeys.end());
  keys.insert(keys.end(), kPdfMessageKeys.begin(), kPdfMessageKeys.end());
  for (const Message& message : kResultsMessages) keys.push_back(message.key);
  for (const Message& message : kStraightenPrompts) keys.push_back(message.key);
  for (const Message& message : kStraightenRefusals) {
    keys.push_back(message.key);
  }
  keys.push_back(kStraightenRefused.key);
  keys.push_back(kStraightenStoredLeftOut.key);
  for (const Message& message : kTraceMessages) keys.push_back(message.key);
  for (const auto& table : {Form1Texts(), FrmSettingsTexts()}) {
    for (const TextRow& row : table) keys.push_back(row.key);
  }
  return keys;
}

TEST(LanguageData, IsUtf8WithWindowsLineEnds) {
  const std::string bytes = FileContent(kPath);
  // Stops at once when the content equals the "<missing>" marker, because the checks below would
  // otherwise run on that marker.
  ASSERT_NE(bytes, "<missing>");
  EXPECT_TRUE(IsValidUtf8(bytes));
  // At least two bytes are needed, since size() - 2 on a shorter string wraps around and substr
  // throws.
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (std::size_t at = bytes.find('\n'); at != std::string::npos;
       at = bytes.find('\n', at + 1)) {
    // at > 0 keeps bytes[at - 1] inside the string when the file starts with a line feed.
    ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << "bare line feed at " << at;
  }
}

TEST(LanguageData, EveryKeyHasItsOwnLineWithBothLanguages) {
  const std::string text = NormaliseKeyLines(FileContent(kPath));
  for (std::string_view key : KeysTheProgramLooksUp()) {
    const std::size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos) << key;
    // The first occurrence wins, so it must be the key's own line and not
    // a mention inside some other text.
    EXPECT_TRUE(at == 0 || text.compare(at - 2, 2, "\r\n") == 0)
        << key << " first stands inside another line";
    // Searching past the first hit checks that the key occurs only once in the whole file.
    EXPECT_EQ(text.find(key, at + 1), std::string::npos) << key << " twice";
    // Columns 0 and 1 must both hold a text for every key.
    EXPECT_FALSE(SprachenDatenHolen(key, text, 0).empty()) << key;
    EXPECT_FALSE(SprachenDatenHolen(key, text, 1).empty()) << key;
  }
}

}  // namespace
}  // namespace mnx
