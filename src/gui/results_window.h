#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "app/form1_state.h"
#include "platform.h"
#include "results/histogram_chart.h"
#include "results/results_table.h"
#include "view/marks.h"

class QPushButton;
class QRadioButton;
class QTableView;

namespace mnx {

class HistogramView;
class ResultsModel;

// The results window frmResults: the table of the single measurements
// behind the point list (its points, or its pairs with their histogram
// below), read-only and following the list. Selecting a row picks its point
// or pair out on the picture. Made at first use; Esc and the close box only
// hide it, and while hidden it computes nothing. Its owner deletes it.
class ResultsWindow : public QWidget {
  Q_OBJECT
 public:
  // The state and the platform serve the window's whole life; the window
  // first shows beside mainWindow.
  ResultsWindow(const Form1State& state, Platform& platform,
                QWidget* mainWindow = nullptr);

  ResultsKind kind() const;

  // The list text changed.
  void ListChanged();
  // Follows what else the table shows: the tilt compensation, the pattern
  // of the lengths, the decimal separator. Cheap when nothing changed.
  void Refresh();

 signals:
  // The point or pair of the selected row; none for no row or a row left
  // out.
  void highlightChanged(std::optional<MarkHighlight> highlight);
  void exportRequested();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // What the table and the histogram are computed from, beside the list.
  struct Inputs {
    char separator = '.';
    bool semModus = false;
    std::string txtWinkel;
    std::string formatX;
    bool operator==(const Inputs&) const = default;
  };
  Inputs CurrentInputs();
  void Build();
  void PlaceBesideMainWindow();
  void SpracheEinstellen();
  void SetKind(ResultsKind kind);
  void Recompute();
  void SaveHistogram();
  void OnSelectionChanged();

  const Form1State& s_;
  Platform& platform_;
  QWidget* mainWindow_;
  Inputs inputs_;
  bool stale_ = true;
  // The language the texts were last looked up in.
  std::optional<std::int32_t> shownLanguage_;
  ChartWords words_;
  QRadioButton* optPoints_ = nullptr;
  QRadioButton* optPairs_ = nullptr;
  QPushButton* cmdExport_ = nullptr;
  QPushButton* cmdSaveHistogram_ = nullptr;
  QTableView* tblResults_ = nullptr;
  ResultsModel* model_ = nullptr;
  HistogramView* histogram_ = nullptr;
};

}  // namespace mnx
