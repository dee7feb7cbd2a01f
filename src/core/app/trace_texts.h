/*
 * Holds each trace-mode text as a Message that pairs a bracketed key with its English text;
 * trace_mode.cpp reads them through MessageText and the chosen Localisation.
 */
#pragma once

#include <array>

#include "i18n/message_keys.h"

namespace mnx {

// The texts of the trace mode's menu entry and panel. In the outcomes %1,
// %2 and %3 stand for the numbers put in.

inline constexpr Message kTraceCaption{"[Trace caption]",
                                       "Trace curve, find markers"};
// An & before a letter marks it as the access key, as in the usual menu-caption convention.
inline constexpr Message kTraceCurveChoice{"[Trace curve choice]",
                                           "Trace a c&urve"};
inline constexpr Message kTraceMarkersChoice{"[Trace markers choice]",
                                             "Find &markers"};
inline constexpr Message kTraceTolerance{"[Trace tolerance]",
                                         "Colour tolerance"};
inline constexpr Message kTraceStep{"[Trace step]", "Step"};
inline constexpr Message kTracePixels{"[Trace pixels]", "picture px"};
inline constexpr Message kTraceDataUnits{"[Trace data units]", "x units"};
inline constexpr Message kTraceGapLimit{"[Trace gap limit]",
                                        "Bridge gaps up to (px)"};
inline constexpr Message kTracePathOrder{"[Trace path order]",
                                         "&Path order (loops)"};
inline constexpr Message kTraceCancel{"[Trace cancel]", "Cancel"};

// Chosen by TraceHint for the curve task; kTraceMarkersHint serves the marker task.
inline constexpr Message kTraceCurveHint{
    "[Trace curve hint]",
    "Click on a curve: it is traced between the x start and x end lines."};
inline constexpr Message kTraceMarkersHint{
    "[Trace markers hint]",
    "Click on a marker: every marker of its colour and size between the "
    "bars is found."};

// Filled by CurveOutcome with the number of lines and the x fields of the first and last line.
inline constexpr Message kTraceCurveDone{"[Trace curve done]",
                                         "%1 points added, x from %2 to %3."};
// Appended by CurveOutcome when either end of the trace is not the area's edge.
inline constexpr Message kTraceStoppedShort{
    "[Trace stopped short]",
    "The curve ends, turns back or is lost before the x range does."};
// Filled by MarkerOutcome with the number of centres found.
inline constexpr Message kTraceMarkersDone{"[Trace markers done]",
                                           "%1 markers added."};
// Appended by MarkerOutcome only when splitPairs is above zero.
inline constexpr Message kTraceSplitPairs{
    "[Trace split pairs]", "%1 pairs of touching markers were split."};
// Appended by MarkerOutcome only when clumps is above zero, with the clump count and
// markersInClumps.
inline constexpr Message kTraceClumps{
    "[Trace clumps]", "%1 clumps of about %2 markers together were left out."};

// Serves both kNothingNearClick and a completed marker search that found no centres.
inline constexpr Message kTraceNothingNear{
    "[Trace nothing near]",
    "Nothing added: no curve or marker at the click. Click right on it."};
inline constexpr Message kTraceOneColour{
    "[Trace one colour]",
    "Nothing added: the picture shows only one colour there."};
inline constexpr Message kTraceEverything{
    "[Trace everything]",
    "Nothing added: the colour tolerance takes in nearly everything. Lower "
    "it."};
// Shown for kNoArea, which BeginTraceRun sets when RunArea gives no area or the click lies beside
// the picture.
inline constexpr Message kTraceNoArea{
    "[Trace no area]",
    "Nothing added: set the bars over the picture's axes first, with "
    "different start and end values."};
// Shown when StepPositions gives no positions in CurveLines.
inline constexpr Message kTraceTooMany{
    "[Trace too many]", "Nothing added: the step would give too many points."};
inline constexpr Message kTraceCancelled{"[Trace cancelled]",
                                         "Cancelled: nothing added."};
inline constexpr Message kTraceUnreadable{
    "[Trace unreadable]",
    "Nothing added: the picture's pixels could not be read."};
// Shown when a run succeeded but gave no lines, which TraceFailure receives as kDone.
inline constexpr Message kTraceNoPoints{
    "[Trace no points]",
    "Nothing added: the step gives no point on the stretch found."};

// Lists each of the 25 texts of this header once, so they can all be reached together.
inline constexpr std::array kTraceMessages{
    kTraceCaption,   kTraceCurveChoice,  kTraceMarkersChoice, kTraceTolerance,
    kTraceStep,      kTracePixels,       kTraceDataUnits,     kTraceGapLimit,
    kTracePathOrder, kTraceCancel,       kTraceCurveHint,     kTraceMarkersHint,
    kTraceCurveDone, kTraceStoppedShort, kTraceMarkersDone,   kTraceSplitPairs,
    kTraceClumps,    kTraceNothingNear,  kTraceOneColour,     kTraceEverything,
    kTraceNoArea,    kTraceTooMany,      kTraceCancelled,     kTraceUnreadable,
    kTraceNoPoints,
};

}  // namespace mnx
