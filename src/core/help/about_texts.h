#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "i18n/message_keys.h"

namespace mnx {

// Looks a text up by its key in the current language; the empty text when
// the key is not there.
using TextLookup = std::function<std::string(std::string_view key)>;

struct ProgramVersion {
  int major = 0;
  int minor = 0;
  int revision = 0;
};

// The built program's version.
ProgramVersion BuildVersion();

// What the About window shows besides its fixed texts.
struct AboutTexts {
  std::string caption;      // window title: product, " Version ", version
  std::string title;        // lblTitle
  std::string version;      // lblVersion: "Version " and the version
  std::string description;  // lblDescription, from the language file
};

// major.minor.revision as plain decimal numbers.
std::string VersionText(ProgramVersion v);

// The About window's texts for a product and version; the description comes
// from lookup (empty when there is no lookup or the key is missing).
AboutTexts LabelAusfüllen(std::string_view product, ProgramVersion v,
                          const TextLookup& lookup);

}  // namespace mnx
