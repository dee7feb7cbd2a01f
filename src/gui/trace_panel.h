#pragma once

#include <QGroupBox>

#include "app/trace_mode.h"
#include "i18n/language_choice.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace mnx {

// The panel over the list column while curves are traced or markers found:
// what to trace, its settings, what to do next and how the last run went.
class TracePanel : public QGroupBox {
  Q_OBJECT
 public:
  explicit TracePanel(QWidget* parent);

  TraceOptions options() const;
  void SetTexts(const Localisation& sprache);
  void SetMessage(const std::string& text);
  // While a run is under way: Cancel shows, and the progress once shown.
  void ShowRun(bool running, std::optional<double> share);

 signals:
  void optionsChanged();
  void closeClicked();
  void cancelClicked();

 private:
  void StepUnitChanged();

  QRadioButton* optCurve_;
  QRadioButton* optMarkers_;
  QLabel* lblTolerance_;
  QDoubleSpinBox* spnTolerance_;
  QLabel* lblStep_;
  QDoubleSpinBox* spnStep_;
  QComboBox* cboStepUnit_;
  QLabel* lblGap_;
  QDoubleSpinBox* spnGap_;
  QCheckBox* chkPathOrder_;
  QLabel* lblMessage_;
  QProgressBar* prgRun_;
  QPushButton* cmdCancel_;
  // The step of the unit not shown, kept for when the user switches back.
  double pixelStep_ = kPixelStepRange.fallback;
  double dataStep_ = TraceOptions{}.dataStep;
  std::int32_t shownLanguage_ = -1;
};

}  // namespace mnx
