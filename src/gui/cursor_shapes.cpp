#include "cursor_shapes.h"

#include <array>

#include "axes/appearance_settings.h"

namespace mnx {

Qt::CursorShape CursorForShapeNumber(int number) {
  static constexpr std::array<Qt::CursorShape, 15> kShapes = {
      Qt::ArrowCursor,      // 1 arrow
      Qt::CrossCursor,      // 2 crosshair
      Qt::IBeamCursor,      // 3 text I-beam
      Qt::DragMoveCursor,   // 4 icon: a small square in a square
      Qt::SizeAllCursor,    // 5 four-headed sizing arrow
      Qt::SizeBDiagCursor,  // 6 north-east / south-west
      Qt::SizeVerCursor,    // 7 north / south
      Qt::SizeFDiagCursor,  // 8 north-west / south-east
      Qt::SizeHorCursor,    // 9 west / east
      Qt::UpArrowCursor,    // 10 up arrow
      Qt::WaitCursor,       // 11 hourglass
      Qt::ForbiddenCursor,  // 12 no-entry sign
      Qt::BusyCursor,       // 13 arrow with hourglass
      Qt::WhatsThisCursor,  // 14 arrow with question mark
      Qt::SizeAllCursor,    // 15 size-all arrow
  };
  if (number < 1 || number > 15) return Qt::ArrowCursor;
  return kShapes[number - 1];
}

void ShowPointerSetting(QWidget& widget, const std::string& setting) {
  const Qt::CursorShape shape = CursorForShapeNumber(SettingNumber(setting));
  if (widget.cursor().shape() != shape) widget.setCursor(shape);
}

}  // namespace mnx
