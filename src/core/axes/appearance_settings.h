#pragma once

#include <string>

namespace mnx {

// The values of the appearance settings window, as the texts of its boxes.
struct AppearanceSettings {
  std::string achsendicke = "2";       // bar thickness, x 14 twips
  std::string achsenfarbe = "12";      // bar colour, palette index
  std::string mausCursorBild = "2";    // pointer shape over the picture
  std::string mausCursorAchsen = "5";  // pointer shape over the bars
  bool bildStrecken = false;           // stretch the picture to its area
};

// The whole number a settings text holds (0 when it holds none).
int SettingNumber(const std::string& text);

}  // namespace mnx
