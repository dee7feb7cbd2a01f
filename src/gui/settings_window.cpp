/*
 * Mirrors the appearance settings held in the shared Form1State in a tool window and turns every
 * edit or click into a call on the core. Each handler goes through Apply, which runs the core
 * call, writes the state back into the controls with Refresh and emits stateChanged. Refresh
 * blocks the controls' signals while it writes, so the text it writes back does not run the change
 * handling again. An event filter on every child, together with keyPressEvent, gives Esc and F1 to
 * this window before the main window's shortcuts see them.
 */
#include "settings_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "app/equal_scale.h"
#include "apply_texts.h"
#include "i18n/window_texts.h"
#include "palette_colour.h"
#include "picture_control.h"
#include "text_sync.h"

namespace mnx {

namespace {

// Left edges, top and height of the thickness samples, in twips; the widths come from the samples
// themselves.
constexpr std::array<float, 5> kSampleLeft{3960, 4176, 4416, 4656, 4896};
constexpr float kSampleTop = 432;
constexpr float kSampleHeight = 216;

void SetFill(QWidget* widget, int paletteIndex) {
  const QColor colour = PaletteColour(paletteIndex);
  // Setting an equal colour is skipped, which spares a palette change and a repaint on each
  // Refresh.
  if (widget->palette().color(QPalette::Window) == colour) return;
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
}

}  // namespace

SettingsWindow::SettingsWindow(Form1State& state, Platform& platform,
                               QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      s_(state),
      platform_(platform) {
  setObjectName("frmSettings");
  setWindowTitle("Einstellungen");
  // The twips scale must exist before any control is placed.
  twips_ = Twips::ForWidget(*this);
  BuildControls();
  PlaceWindow();
  ConnectEvents();
  // Refresh needs the controls, so it follows BuildControls and ConnectEvents.
  Refresh();
  SpracheEinstellen();
}

void SettingsWindow::PlaceWindow() {
  // The design's place and size in twips, converted for this screen.
  move(twips_.ToPixels(4605), twips_.ToPixels(1890));
  resize(twips_.ToPixels(8340), twips_.ToPixels(8265));
}

template <class Call>
void SettingsWindow::Apply(Call call) {
  call();
  Refresh();
  emit stateChanged();
}

void SettingsWindow::ConnectEvents() {
  // The index is cast to SettingBox, which relies on boxes_ being filled in SettingBox order.
  for (int i = 0; i < int(boxes_.size()); ++i) {
    const SettingBox box = static_cast<SettingBox>(i);
    connect(boxes_[i], &QLineEdit::textChanged, this,
            [this, box](const QString& text) { OnBoxChanged(box, text); });
  }
  const auto onClick = [this](PictureControl* control, auto handler) {
    connect(control, &PictureControl::clicked, this, handler);
  };
  // Each thickness sample and the click box behind it call the core with the same index.
  for (int i = 0; i < 5; ++i) {
    const auto thickness = [this, i] {
      Apply([&] { lblAchsenDicke_Click(s_, i); });
    };
    onClick(lblAchsenDicke_[i], thickness);
    onClick(lblDummyAchsen_[i], thickness);
  }
  for (int i = 0; i < 16; ++i) {
    onClick(lblDummyFarben_[i],
            [this, i] { Apply([&] { lblDummyFarben_Click(s_, i); }); });
  }
  // The three pointer controls stand for the shape indices 0, 1 and 9. k picks the control and i
  // goes to the core.
  static constexpr std::array<int, 3> kPointerIndex{0, 1, 9};
  for (int k = 0; k < 3; ++k) {
    const int i = kPointerIndex[k];
    onClick(picCursors_[k],
            [this, i] { Apply([&] { picCursors_Click(s_, i); }); });
    onClick(picCursorsAchsen_[k],
            [this, i] { Apply([&] { picCursorsAchsen_Click(s_, i); }); });
  }
  connect(cmdStandard_, &QPushButton::clicked, this,
          [this] { Apply([&] { cmdStandard_Click(s_); }); });
  // toggled also fires on setChecked, but Refresh blocks the check box's signals while setting it.
  connect(chkBildStretch_, &QCheckBox::toggled, this, [this](bool checked) {
    Apply([&] { chkBildStretch_Click(s_, checked); });
  });
  // After an equal-scale crop the focus moves to the thickness box, but only while the window is
  // visible.
  onClick(imgXgleichY_, [this] {
    Apply([&] { CropXGleichY(s_); });
    FocusThicknessBox();
  });
  onClick(imgYgleichX_, [this] {
    Apply([&] { CropYGleichX(s_); });
    FocusThicknessBox();
  });
  connect(cmdAchsenHerstelen_, &QPushButton::clicked, this,
          [this] { Apply([&] { cmdAchsenHerstelen_Click(s_); }); });
  // Only children that exist now get the filter. BuildControls ran first, so every control built
  // there is covered.
  for (QWidget* child : findChildren<QWidget*>()) {
    child->installEventFilter(this);
  }
}

void SettingsWindow::OnBoxChanged(SettingBox box, const QString& text) {
  // The core parses the text with the platform's decimal separator.
  Apply([&] {
    SettingBoxChanged(s_, box, text.toStdString(),
                      platform_.DecimalSeparator());
  });
}

void SettingsWindow::FocusThicknessBox() {
  if (isVisible()) boxes_[int(SettingBox::Achsendicke)]->setFocus();
}

void SettingsWindow::Refresh() {
  const AppearanceSettings& a = s_.settings;
  // Same order as boxes_, so texts[i] belongs to boxes_[i].
  const std::array<const std::string*, 4> texts{
      &a.achsendicke, &a.achsenfarbe, &a.mausCursorBild, &a.mausCursorAchsen};
  // The core already holds what is written here, so running the change
  // handling again would only repeat it.
  for (int i = 0; i < int(boxes_.size()); ++i) {
    // The blocker lasts for one pass of the loop and stops textChanged from reaching OnBoxChanged.
    const QSignalBlocker blocker(boxes_[i]);
    SetTextIfChanged(boxes_[i], *texts[i]);
  }
  {
    const QSignalBlocker blocker(chkBildStretch_);
    chkBildStretch_->setChecked(a.bildStrecken);
  }
  RefreshSamples();
}

void SettingsWindow::RefreshSamples() {
  // The core works out each sample's width and palette colour from the settings.
  const SettingsSamples samples = Aktualisieren(s_.settings);
  for (int i = 0; i < int(samples.dicke.size()); ++i) {
    const ThicknessSample& sample = samples.dicke[i];
    // Left edges and controls are both indexed by the sample number; the width is the only part
    // that changes.
    PlaceWidget(lblAchsenDicke_[i],
                {kSampleLeft[i], kSampleTop, sample.width, kSampleHeight},
                twips_);
    SetFill(lblAchsenDicke_[i], sample.colour);
  }
  for (int i = 0; i < int(samples.farben.size()); ++i) {
    SetFill(lblDummyFarben_[i], samples.farben[i]);
  }
}

void SettingsWindow::SpracheEinstellen() {
  const TextUpdate update =
      mnx::SpracheEinstellen(s_.sprache, FrmSettingsTexts());
  // A non-empty problem leaves the texts already shown in place.
  if (update.problem.empty()) ApplyTexts(this, update.texts);
}

bool SettingsWindow::event(QEvent* event) {
  if (event->type() == QEvent::Show ||
      event->type() == QEvent::WindowActivate) {
    // Showing or activating picks up settings changed elsewhere, for example in the main window.
    Refresh();
    SpracheEinstellen();
  }
  return QWidget::event(event);
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
  // The window lives until the program ends; closing it only hides it.
  event->ignore();
  hide();
}

bool SettingsWindow::PreviewKey(QObject* watched, int key) {
  // Esc hides the window from any control.
  if (key == Qt::Key_Escape) {
    hide();
    return true;
  }
  // F1 counts only in one of the four text boxes; elsewhere the key goes on as usual.
  if (key == Qt::Key_F1 &&
      std::find(boxes_.begin(), boxes_.end(), watched) != boxes_.end()) {
    emit toggleRequested();
    return true;
  }
  return false;
}

void SettingsWindow::keyPressEvent(QKeyEvent* event) {
  // Keys the preview does not take go to the base class.
  if (!PreviewKey(this, event->key())) QWidget::keyPressEvent(event);
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event) {
  // F1 in a box and Esc belong to this window, not to the main window's
  // shortcuts (F1 there opens the help).
  if (event->type() == QEvent::ShortcutOverride) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape ||
        (key == Qt::Key_F1 &&
         std::find(boxes_.begin(), boxes_.end(), watched) != boxes_.end())) {
      // Accepting the override keeps the key from firing a shortcut, so it arrives as a KeyPress
      // and reaches PreviewKey below.
      event->accept();
      return true;
    }
  }
  // The filtered child's own key presses pass through the same preview, so a box never sees Esc or
  // F1.
  if (event->type() == QEvent::KeyPress &&
      PreviewKey(watched, static_cast<QKeyEvent*>(event)->key())) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace mnx
