/*
 * Builds a fixed-layout group box of hint, bold prompt, Cancel and Reset, each placed at a
 * rectangle in twips and scaled by twips. The two buttons only re-emit their clicks as the panel's
 * signals. ShowPrompt is the one way the prompt's text changes after construction.
 */
#include "straighten_panel.h"

#include <QPushButton>

#include "fitted_caption.h"

namespace mnx {

StraightenPanel::StraightenPanel(const Twips& twips, QWidget* parent)
    : QGroupBox("Straighten the picture", parent) {
  setObjectName("frmStraighten");
  // It covers the list column: without its own background the list would
  // show through.
  setAutoFillBackground(true);

  auto* hint = new FittedCaption(
      "Click two points on the x axis line, then two on the y axis line, "
      "each pair far apart. The picture is then turned (or sheared) so that "
      "the x axis runs level and the y axis upright. Straighten before you "
      "place the bars. Ctrl+Z takes it back.",
      this);
  hint->setObjectName("lblStraightenHint");
  // The numbers are twips, not pixels: at 15 twips per pixel, a width of 2055 twips comes to 137
  // pixels.
  PlaceWidget(hint, {120, 360, 2055, 2700}, twips);

  // The prompt is what the user looks for between clicks: it stands out.
  prompt_ = new FittedCaption("", this);
  prompt_->setObjectName("lblStraightenPrompt");
  QFont bold = prompt_->font();
  bold.setBold(true);
  prompt_->setFont(bold);
  PlaceWidget(prompt_, {120, 3180, 2055, 900}, twips);

  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("cmdStraightenCancel");
  PlaceWidget(cancel, {120, 4200, 2055, 375}, twips);
  connect(cancel, &QPushButton::clicked, this, &StraightenPanel::cancelClicked);
  auto* reset = new QPushButton("Reset", this);
  reset->setObjectName("cmdStraightenReset");
  PlaceWidget(reset, {120, 4680, 2055, 375}, twips);
  connect(reset, &QPushButton::clicked, this, &StraightenPanel::resetClicked);
}

void StraightenPanel::ShowPrompt(const QString& text) {
  // Calls that repeat the same prompt leave the caption untouched.
  if (prompt_->text() != text) prompt_->setText(text);
}

}  // namespace mnx
