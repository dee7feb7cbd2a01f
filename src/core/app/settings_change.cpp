#include "app/settings_change.h"

#include <cmath>
#include <cstdio>

#include "axes/palette.h"
#include "measure/regional_number.h"

namespace mnx {

namespace {

// Every box's bounds and fallback, in SettingBox order. The fallbacks of the
// thickness and the colour are not their start values on purpose.
struct SettingRule {
  std::string AppearanceSettings::*text;
  int min;
  int max;
  int fallback;
};
constexpr std::array<SettingRule, 4> kRules{{
    {&AppearanceSettings::achsendicke, 1, 15, 3},
    {&AppearanceSettings::achsenfarbe, 0, 15, 5},
    {&AppearanceSettings::mausCursorBild, 1, 15, 5},
    {&AppearanceSettings::mausCursorAchsen, 1, 15, 5},
}};

// The number a box ends with: the whole part, rounded down, of the number
// the text holds, or the fallback when there is none or it lies out of range.
// Writing the whole part and then the fallback would each re-run the change
// and land on this same number, so it is computed in one go.
int Validated(const std::string& text, const SettingRule& rule,
              char decimalSeparator) {
  const std::optional<double> number = ParseRegional(text, decimalSeparator);
  if (!number) return rule.fallback;
  const double whole = std::floor(*number);
  if (!(whole >= rule.min && whole <= rule.max)) return rule.fallback;
  return static_cast<int>(whole);
}

void Apply(Form1State& s, SettingBox box, int value) {
  switch (box) {
    case SettingBox::Achsendicke:
      SetBarThickness(s.bars, value);
      break;
    case SettingBox::Achsenfarbe:
      s.bars.colour.fill(value);
      break;
    case SettingBox::MausCursorBild:
    case SettingBox::MausCursorAchsen:
      // Read with the next mouse move over the picture or a bar.
      break;
  }
}

// A whole number written by code carries no separator, so the regional one
// does not matter for reading it back.
void WriteWholeNumber(Form1State& s, SettingBox box, long long value) {
  SettingBoxChanged(s, box, std::to_string(value), '.');
}

}  // namespace

void SettingBoxChanged(Form1State& s, SettingBox box, std::string text,
                       char decimalSeparator) {
  const SettingRule& rule = kRules[int(box)];
  std::string& current = s.settings.*rule.text;
  if (text == current) return;
  const int value = Validated(text, rule, decimalSeparator);
  current = std::to_string(value);
  Apply(s, box, value);
}

void chkBildStretch_Click(Form1State& s, bool checked) {
  if (s.settings.bildStrecken == checked) return;
  s.settings.bildStrecken = checked;
  Form_Resize(s);
}

SettingsSamples Aktualisieren(const AppearanceSettings& settings) {
  const int colour = SettingNumber(settings.achsenfarbe);
  const int thickness = SettingNumber(settings.achsendicke);
  SettingsSamples samples;
  for (int i = 0; i < int(samples.dicke.size()); ++i) {
    samples.dicke[i] = {kTwipsPerThickness * float(i + 1), colour};
  }
  if (thickness >= 1 && thickness <= int(samples.dicke.size())) {
    samples.hervorgehoben = thickness - 1;
    samples.dicke[thickness - 1].colour = AlternateColour(colour);
  }
  for (int i = 0; i < int(samples.farben.size()); ++i) samples.farben[i] = i;
  return samples;
}

void lblDummyFarben_Click(Form1State& s, int i) {
  WriteWholeNumber(s, SettingBox::Achsenfarbe, i);
}

void lblAchsenDicke_Click(Form1State& s, int i) {
  WriteWholeNumber(s, SettingBox::Achsendicke, i + 1LL);
}

void picCursors_Click(Form1State& s, int i) {
  WriteWholeNumber(s, SettingBox::MausCursorBild, i + 1LL);
}

void picCursorsAchsen_Click(Form1State& s, int i) {
  WriteWholeNumber(s, SettingBox::MausCursorAchsen, i + 1LL);
}

void cmdStandard_Click(Form1State& s) {
  // The whole part of any float height, finite or not, as plain digits; the
  // validation turns whatever is not a usable thickness into the fallback.
  char thickness[64];
  std::snprintf(thickness, sizeof thickness, "%.0f",
                std::floor(double(s.bars.xAchse.height) / kTwipsPerThickness));
  SettingBoxChanged(s, SettingBox::Achsendicke, thickness, '.');
  WriteWholeNumber(s, SettingBox::Achsenfarbe, kBarRed);
  WriteWholeNumber(s, SettingBox::MausCursorBild, 2);
  WriteWholeNumber(s, SettingBox::MausCursorAchsen, 5);
}

}  // namespace mnx
