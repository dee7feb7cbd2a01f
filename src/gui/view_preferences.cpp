#include "view_preferences.h"

#include <QSettings>

namespace mnx {

namespace {

constexpr const char* kMagnifier = "view/magnifier";
constexpr const char* kMagnification = "view/magnification";
constexpr const char* kShowMarks = "view/showMarks";
constexpr const char* kLastOpenFolder = "files/lastOpenFolder";

bool ReadFlag(QSettings& settings, const char* key, bool fallback) {
  const QString text = settings.value(key).toString();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return fallback;
}

QSettings UserSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "Mensurix",
                   "Mensurix");
}

}  // namespace

ViewOptions LoadViewOptions() {
  QSettings settings = UserSettings();
  ViewOptions options;
  options.magnifier = ReadFlag(settings, kMagnifier, options.magnifier);
  options.showMarks = ReadFlag(settings, kShowMarks, options.showMarks);
  bool ok = false;
  const int stored = settings.value(kMagnification).toInt(&ok);
  if (ok) options.magnification = ValidMagnification(stored);
  return options;
}

void SaveViewOptions(const ViewOptions& options) {
  QSettings settings = UserSettings();
  settings.setValue(kMagnifier, options.magnifier);
  settings.setValue(kMagnification, options.magnification);
  settings.setValue(kShowMarks, options.showMarks);
}

QString LoadLastOpenFolder() {
  return UserSettings().value(kLastOpenFolder).toString();
}

void SaveLastOpenFolder(const QString& folder) {
  UserSettings().setValue(kLastOpenFolder, folder);
}

}  // namespace mnx
