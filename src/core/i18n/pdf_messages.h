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
    "[PDF unreadable]",
    "The PDF file could not be read. It is damaged, or it is no PDF file:"};
inline constexpr Message kPdfLocked{
    "[PDF locked]",
    "The PDF file is protected by a password. Mensurix opens PDF files "
    "without one only:"};
inline constexpr Message kPdfNoPages{"[PDF without pages]",
                                     "The PDF file has no pages:"};
inline constexpr Message kPdfNoSuchPage{"[PDF page missing]",
                                        "The PDF file has no such page:"};
inline constexpr Message kPdfTooSlow{
    "[PDF page too slow]", "Drawing the page took too long and was stopped:"};
inline constexpr Message kPdfFailed{
    "[PDF page failed]",
    "The page could not be drawn. It needs more memory than a page may "
    "take, or the file is damaged:"};
inline constexpr Message kPdfNoRenderer{
    "[PDF reader missing]",
    "PDF files cannot be opened: the part of Mensurix that draws their "
    "pages is missing. Install Mensurix again to open"};
// The page picker's title, and its line above the pages.
inline constexpr Message kChoosePage{"[Choose a page]", "Choose a page"};
inline constexpr Message kPageOf{"[Page of]", "Page"};
// Shown while a page is drawn, with a button that stops it.
inline constexpr Message kDrawingPage{"[Drawing the page]",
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
