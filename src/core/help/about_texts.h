#pragma once

#include <string>
#include <string_view>

namespace mnx {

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

// The About window's texts for a product, its version and the description
// in the current language.
AboutTexts LabelAusfüllen(std::string_view product, ProgramVersion v,
                          std::string description);

}  // namespace mnx
