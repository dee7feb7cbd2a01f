#include "help/about_texts.h"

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
                          const TextLookup& lookup) {
  AboutTexts t;
  t.title = std::string(product);
  t.version = "Version " + VersionText(v);
  t.caption = t.title + " " + t.version;
  if (lookup) t.description = lookup(kAboutDescriptionKey);
  return t;
}

}  // namespace mnx
