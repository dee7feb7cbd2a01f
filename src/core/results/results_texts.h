#pragma once

#include <array>

#include "i18n/message_keys.h"

namespace mnx {

// The texts of the results window, its histogram and its save dialogs.
// Exported files take the built-in English texts, so a script reading them
// finds the same header and notes whatever the language.

inline constexpr Message kResultsTitle{"[frmResults.Caption]", "Results"};
inline constexpr Message kPointsChoice{"[optPoints.Caption]", "&Points"};
inline constexpr Message kPairsChoice{"[optPairs.Caption]", "P&airs"};
inline constexpr Message kExportButton{"[cmdExport.Caption]", "&Export..."};
inline constexpr Message kSaveHistogramButton{"[cmdSaveHistogram.Caption]",
                                              "Save &histogram..."};

// Column headers; x, y, dx and dy read the same in every language.
inline constexpr Message kPointHeader{"[Results point]", "point"};
inline constexpr Message kPairHeader{"[Results pair]", "pair"};
inline constexpr Message kDyCompensatedHeader{"[Results dy compensated]",
                                              "dy compensated"};
inline constexpr Message kLengthHeader{"[Results length]", "length"};
inline constexpr Message kNoteHeader{"[Results note]", "note"};

// Notes of the rows the statistics leave out, wholly or in part.
inline constexpr Message kNotAPointNote{"[Results not a point]",
                                        "skipped: not two numbers"};
inline constexpr Message kDxSkippedNote{"[Results dx skipped]", "dx skipped"};
inline constexpr Message kDySkippedNote{"[Results dy skipped]", "dy skipped"};
inline constexpr Message kDxDySkippedNote{"[Results dx dy skipped]",
                                          "dx and dy skipped"};
inline constexpr Message kNoPartnerNote{"[Results no partner]",
                                        "skipped: no partner"};
inline constexpr Message kNoFinalBreakNote{"[Results no final break]",
                                           "skipped: no line break after it"};

// The histogram's words.
inline constexpr Message kHistogramCount{"[Histogram count]", "count"};
inline constexpr Message kHistogramPairs{"[Histogram n]", "n"};
inline constexpr Message kHistogramMean{"[Histogram mean]", "mean"};
inline constexpr Message kHistogramSpread{"[Histogram spread]", "+/- 1 SD"};
inline constexpr Message kHistogramEmpty{"[Histogram empty]",
                                         "No pairs measured"};

// The save dialogs and their failures, each failure followed by the path
// and the reason on lines of their own.
inline constexpr Message kExportTitle{"[Export results]", "Export results"};
inline constexpr Message kCsvFilter{"[Export CSV]",
                                    "CSV, comma separated (*.csv)"};
inline constexpr Message kTsvFilter{"[Export TSV]",
                                    "Text, tab separated (*.tsv *.txt)"};
inline constexpr Message kExportFailed{"[Export failed]",
                                       "The results could not be exported:"};
inline constexpr Message kHistogramTitle{"[Save histogram]", "Save histogram"};
inline constexpr Message kPngFilter{"[Histogram PNG]", "PNG picture (*.png)"};
inline constexpr Message kSvgFilter{"[Histogram SVG]", "SVG drawing (*.svg)"};
inline constexpr Message kHistogramFailed{"[Histogram not saved]",
                                          "The histogram could not be saved:"};

inline constexpr std::array kResultsMessages{
    kResultsTitle,     kPointsChoice,        kPairsChoice,
    kExportButton,     kSaveHistogramButton, kPointHeader,
    kPairHeader,       kDyCompensatedHeader, kLengthHeader,
    kNoteHeader,       kNotAPointNote,       kDxSkippedNote,
    kDySkippedNote,    kDxDySkippedNote,     kNoPartnerNote,
    kNoFinalBreakNote, kHistogramCount,      kHistogramPairs,
    kHistogramMean,    kHistogramSpread,     kHistogramEmpty,
    kExportTitle,      kCsvFilter,           kTsvFilter,
    kExportFailed,     kHistogramTitle,      kPngFilter,
    kSvgFilter,        kHistogramFailed,
};

}  // namespace mnx
