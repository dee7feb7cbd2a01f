/*
 * Routes the window's commands, mouse moves and key actions into calls on the shared Form1State. A
 * mouse move refreshes lblCoords, which cmdAdd_Click later appends to the list, and undo and redo
 * replay list changes with the same calibration, tilt and decimal separator.
 */
#include "app/form1_input.h"

#include "app/panels.h"
#include "documents/picture_loading.h"
#include "platform.h"

namespace mnx {

void cmdAdd_Click(Form1State& s, char decimalSeparator) {
  // Appends only the one reading now held in lblCoords, passed as a span of one element.
  AppendPoints(s.list, std::span(&s.lblCoords, 1), s.calibration, s.tilt,
               decimalSeparator);
}

void mnuUndo_Click(Form1State& s, char decimalSeparator) {
  UndoListChange(s.list, s.calibration, s.tilt, decimalSeparator);
}

void mnuRedo_Click(Form1State& s, char decimalSeparator) {
  RedoListChange(s.list, s.calibration, s.tilt, decimalSeparator);
}

void imgBild_MouseMove(Form1State& s, float x, float y, char decimalSeparator) {
  // The calibration texts and bars are settled first because KoordinatenBerechnen reads both when
  // it fills lblCoords.
  KommaDurchPunktErsetzenTXTboxes(s.calibration);
  AchsenLängenAnpassen(s.bars);
  s.lblCoords = KoordinatenBerechnen(s.calibration, s.bars, s.layout.imgBild, x,
                                     y, decimalSeparator);
}

void RunKeyAction(Form1State& s, Platform& platform, const KeyAction& action) {
  switch (action.kind) {
    case KeyActionKind::AddPoint:
      // A key-driven add takes its separator from the platform, since no caller hands one in here.
      cmdAdd_Click(s, platform.DecimalSeparator());
      break;
    case KeyActionKind::PasteBitmap:
      BildAusClipboardEinfügen(platform);
      break;
    case KeyActionKind::ToggleTwoClick:
      PicAchsen_Click(s);
      break;
    case KeyActionKind::ToggleHelp:
      picHelp_Click(s);
      break;
    case KeyActionKind::SwitchAxis:
      SwitchVerschiebeObjekte(s.verschiebeObjekt);
      break;
    case KeyActionKind::Move:
      VerschiebenMitPfeiltasten(s.bars, s.verschiebeObjekt, platform,
                                action.arrowKey, action.step, s.zoom.zoom);
      break;
    case KeyActionKind::None:
      break;
  }
}

}  // namespace mnx
