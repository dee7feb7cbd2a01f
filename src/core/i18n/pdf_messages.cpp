/*
 * Maps each PDF failure to its message and builds the text the user sees: the message in the
 * current language, the file's path, and a page line for failures of a single page.
 */
#include "i18n/pdf_messages.h"

namespace mnx {

namespace {

const Message& MessageOf(PdfFailure failure) {
  switch (failure) {
    case PdfFailure::Unreadable:
      return kPdfUnreadable;
    case PdfFailure::Locked:
      return kPdfLocked;
    case PdfFailure::NoPages:
      return kPdfNoPages;
    case PdfFailure::NoSuchPage:
      return kPdfNoSuchPage;
    case PdfFailure::TooSlow:
      return kPdfTooSlow;
    case PdfFailure::NoRenderer:
      return kPdfNoRenderer;
    case PdfFailure::Failed:
      break;
  }
  // Failed, and any value outside the listed cases, fall back to the generic drawing-failure
  // message.
  return kPdfFailed;
}

}  // namespace

std::string PdfFailureText(const Localisation& sprache, PdfFailure failure,
                           const std::string& path, int seite) {
  std::string text = MessageText(sprache, MessageOf(failure)) + "\n" + path;
  // Which page, where it was one page that failed.
  const bool ofOnePage = failure == PdfFailure::NoSuchPage ||
                         failure == PdfFailure::TooSlow ||
                         failure == PdfFailure::Failed;
  // A page number of zero or less is left out. For page 3 of a timed-out draw, the last line reads
  // "Page 3".
  if (ofOnePage && seite > 0) {
    text += "\n" + MessageText(sprache, kPageOf) + " " + std::to_string(seite);
  }
  return text;
}

}  // namespace mnx
