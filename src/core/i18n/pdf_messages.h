#pragma once

#include <array>
#include <string>
#include <string_view>

#include "i18n/language_choice.h"
#include "platform.h"

namespace mnx {

// The messages about PDF files. Those that say why a page could not be
// shown are followed by the file's path on a line of its own.
inline constexpr Message kPdfUnreadable{
    "[Pdf unreadable]",
    "The PDF file could not be read. It is damaged, or it is no PDF file:"};
inline constexpr Message kPdfLocked{
    "[Pdf locked]",
    "The PDF file is protected by a password. Mensurix opens only PDF "
    "files without a password:"};
inline constexpr Message kPdfNoPages{"[Pdf without pages]",
                                     "The PDF file has no pages:"};
inline constexpr Message kPdfNoSuchPage{"[Pdf page missing]",
                                        "The PDF file has no such page:"};
inline constexpr Message kPdfTooSlow{
    "[Pdf page too slow]", "Drawing the page took too long and was stopped:"};
inline constexpr Message kPdfFailed{
    "[Pdf page failed]",
    "The page could not be drawn. It needs more memory than a page may "
    "take, or the file is damaged:"};
inline constexpr Message kPdfNoRenderer{
    "[Pdf reader missing]",
    "PDF files cannot be opened: the part of Mensurix that draws their "
    "pages is missing. Install Mensurix again to open this file:"};
// The page picker's title, and its line above the pages.
inline constexpr Message kChoosePage{"[Pdf choose a page]", "Choose a page"};
inline constexpr Message kPageOf{"[Pdf page of]", "Page"};
// Shown while a page is drawn, with a button that stops it.
inline constexpr Message kDrawingPage{"[Pdf drawing the page]",
                                      "Drawing the page..."};

inline constexpr std::array<std::string_view, 10> kPdfMessageKeys{
    kPdfUnreadable.key, kPdfLocked.key,  kPdfNoPages.key,
    kPdfNoSuchPage.key, kPdfTooSlow.key, kPdfFailed.key,
    kPdfNoRenderer.key, kChoosePage.key, kPageOf.key,
    kDrawingPage.key,
};

// What the user reads when page seite of the PDF file at path could not be
// shown.
std::string PdfFailureText(const Localisation& sprache, PdfFailure failure,
                           const std::string& path, int seite);

}  // namespace mnx
