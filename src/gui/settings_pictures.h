#pragma once

class QPainter;
class QRect;

namespace mnx {

// The pictures of the settings window: the three pointers that can be chosen
// with a click, and the two equal-scale tools.
enum class SettingsPicture { Arrow, Crosshair, UpArrow, XGleichY, YGleichX };

// Draws a picture into area (logical pixels). Lines sit on whole or half
// pixels so that the drawing stays sharp at 1x and 2x device pixel ratio.
void PaintSettingsPicture(QPainter& painter, const QRect& area,
                          SettingsPicture picture);

}  // namespace mnx
