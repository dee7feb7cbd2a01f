/*
 * Builds the About window's strings from the compiled-in version numbers, a product name and a
 * description the caller supplies.
 */
#include "help/about_texts.h"

#include <utility>

#include "version.h"

namespace mnx {

ProgramVersion BuildVersion() {
  return {kVersionMajor, kVersionMinor, kVersionRevision};
}

std::string VersionText(ProgramVersion v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
         std::to_string(v.revision);
}

AboutTexts LabelAusfüllen(std::string_view product, ProgramVersion v,
                          std::string description) {
  AboutTexts t;
  t.title = std::string(product);
  t.version = "Version " + VersionText(v);
  // Joins the two fields set above, so product P at version 2.0.5 gives the caption "P Version
  // 2.0.5".
  t.caption = t.title + " " + t.version;
  t.description = std::move(description);
  return t;
}

}  // namespace mnx
