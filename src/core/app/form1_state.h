#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/layout.h"
#include "app/panels.h"
#include "app/straighten_mode.h"
#include "app/trace_mode.h"
#include "axes/appearance_settings.h"
#include "axes/bar_drag.h"
#include "axes/bars.h"
#include "i18n/language_choice.h"
#include "measure/calibration.h"
#include "measure/point_list.h"
#include "view/straightening.h"
#include "view/view_transform.h"

namespace mnx {

// The main window's state; the numbers are those of the project file.
enum class WindowState { Normal = 0, Minimised = 1, Maximised = 2 };

// The main window's outer place on the screen, twips, and its state.
struct WindowGeometry {
  Rect outer{2370, 1440, 12690, 9150};
  WindowState windowState = WindowState::Normal;
};

// The mode flags of the main window: 16-bit 0 (off) or -1 (on).
struct Modes {
  std::int16_t achsenDurchKlick = 0;
  float achsenKlick = 0;  // which click of the two-click definition is next
  std::int16_t helpModus = 0;
  float blinkTakt = 0;
  bool trace = false;  // tracing curves and finding markers (F9)
};

// The picture on screen: its path as it arrived and its size in pixels.
// For a page of a PDF file the path names the file, seite the page (from 1)
// and seiten the document's pages; both are 0 for a picture file.
struct PictureState {
  std::string lblpfad;
  std::int32_t bildBreitePixel = 0;
  std::int32_t bildHöhePixel = 0;
  std::int32_t seite = 0;
  std::int32_t seiten = 0;
};

// Everything the main window and the settings window show, as plain data.
// Each subsystem works on its own members; the windows mirror them.
struct Form1State {
  WindowGeometry window;
  MainLayout layout;
  Calibration calibration;
  Bars bars;
  DragState drag;
  ActiveObject verschiebeObjekt = ActiveObject::XAchse;
  StandardPositions achsenStandardPositionen{};
  Modes modes;
  PanelIndicators panels;
  std::string lblCoords;  // the coordinate text under the pointer
  PointList list;         // with its undo history
  TiltCompensation tilt;
  PictureState picture;
  ViewBasis view;  // the picture drawn and the screen, as the window reports
  // How far the user zoomed into the picture and the part shown; the fitted
  // view by default. Never saved: a project opens at the fitted view.
  ZoomPan zoom;
  // The axis lines the picture is straightened along; none while it is
  // shown as it is.
  std::optional<AxisLines> straightening;
  StraightenMode straighten;  // the mode that clicks the axis lines
  AppearanceSettings settings;
  Localisation sprache;  // the program-wide language
  TraceModeState trace;
};

// Lays the main window out from its current state.
void Form_Resize(Form1State& s);

// Lays the window out after its picture area changed for a reason other than
// a new picture or a restored project (the user resized the window or
// switched stretching): the bars follow the picture drawn in the area, so a
// calibration stays on the same picture pixels.
void LayOutKeepingBarsOnThePicture(Form1State& s);

// The view of the picture as the window draws it now: fitted into the
// picture area, straightened when the state keeps axis lines that make a
// straightening, zoomed and panned as the user left it.
ViewTransform FittedView(const Form1State& s);

// The start-up steps that shape the state: the bars' placement.
void Form_Load(Form1State& s);

}  // namespace mnx
