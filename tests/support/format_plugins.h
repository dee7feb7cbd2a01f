#pragma once

#include <QFile>

// True once any picture format plugin of the toolkit is loaded into this
// process. Ask before anything else reads or writes a picture: the
// toolkit's own reader and writer load every plugin when they guess.
inline bool AnyFormatPluginLoaded() {
  QFile maps("/proc/self/maps");
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("/imageformats/");
}
