// The main window's language: the settings file at start-up, the language
// menu and the texts of the window.
#include <QAction>

#include "apply_texts.h"
#include "form1.h"
#include "i18n/language_choice.h"
#include "i18n/language_file.h"
#include "i18n/window_texts.h"

namespace mnx {

void Form1::ConnectLanguageEvents() {
  for (int i = 0; i < kLanguageCount; ++i) {
    connect(menus_.mnuLanguage[i], &QAction::triggered, this,
            [this, i] { mnuLanguage_Click(i); });
  }
}

// Applies what the settings file gave at start-up.
void Form1::SettingsEinstellen() { SpracheAusgewählt(s_.sprache.SprachIndex); }

void Form1::SpracheAusgewählt(std::int32_t index) {
  mnx::SpracheAusgewählt(s_.sprache, index);
  for (int i = 0; i < kLanguageCount; ++i) {
    menus_.mnuLanguage[i]->setChecked(i == s_.sprache.SprachIndex);
  }
  SpracheEinstellen();
}

void Form1::SpracheEinstellen() {
  const TextUpdate update = mnx::SpracheEinstellen(s_.sprache, Form1Texts());
  if (!update.problem.empty()) {
    platform_.ShowMessage(update.problem, std::string(kLanguageErrorCaption),
                          MessageIcon::Critical);
    return;
  }
  ApplyTexts(this, update.texts);
}

void Form1::mnuLanguage_Click(int index) {
  SpracheAusgewählt(index);
  if (const auto reason =
          SettingsSpeichern(settingsPlaces_, s_.sprache.SprachIndex)) {
    platform_.ShowMessage(
        MessageText(s_.sprache, kSettingsNotSaved) + "\n" + *reason, "Mensurix",
        MessageIcon::Warning);
  }
}

}  // namespace mnx
