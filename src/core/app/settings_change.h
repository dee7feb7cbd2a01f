#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/form1_state.h"
#include "axes/appearance_settings.h"

namespace mnx {

// The four text boxes of the appearance settings.
enum class SettingBox {
  Achsendicke,
  Achsenfarbe,
  MausCursorBild,
  MausCursorAchsen
};

// A new text in one of the boxes, typed or written by code. A text equal to
// the current one changes nothing. Otherwise the box ends with a whole number
// inside its range (the box's fallback for anything else) and the value is
// applied: the thickness to the bars' thin sides, the colour to all four
// bars. decimalSeparator is the regional one the text is read with.
void SettingBoxChanged(Form1State& s, SettingBox box, std::string text,
                       char decimalSeparator);

// A new state of "Bild strecken?"; a changed value lays the window out anew.
void chkBildStretch_Click(Form1State& s, bool checked);

// What the samples beside the boxes show, as palette indices.
struct ThicknessSample {
  float width = 0;  // twips
  int colour = 0;
};
struct SettingsSamples {
  std::array<ThicknessSample, 5> dicke{};  // samples for thickness 1 to 5
  std::optional<int> hervorgehoben;        // the sample of the thickness
  std::array<int, 16> farben{};            // the colour swatches
};
SettingsSamples Aktualisieren(const AppearanceSettings& settings);

// Clicks on the samples and pictures; i is the control's index.
void lblDummyFarben_Click(Form1State& s, int i);
void lblAchsenDicke_Click(Form1State& s, int i);  // also lblDummyAchsen(i)
void picCursors_Click(Form1State& s, int i);
void picCursorsAchsen_Click(Form1State& s, int i);

// Back to the standard look, keeping the x axis bar's current thickness.
void cmdStandard_Click(Form1State& s);

}  // namespace mnx
