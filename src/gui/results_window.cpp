/*
 * Shows the per-point or per-pair results of the shared state's list in a table, with a length
 * histogram below it for pairs, and turns a row selection into a highlight signal for the picture.
 * The work is lazy: ListChanged, Refresh and SetKind only mark the table stale, and they recompute
 * at once only while the window is visible; otherwise the Show event does it. Recompute keeps a
 * snapshot of the inputs (separator, tilt mode and angle, length format) so that Refresh can skip
 * all work when none of them changed. Texts are looked up again only when the language index
 * differs from the one last shown.
 */
#include "results_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "export_dialog.h"
#include "file_names.h"
#include "histogram_view.h"
#include "measure/statistics.h"
#include "results/histogram_svg.h"
#include "results/results_texts.h"
#include "results_model.h"
#include "view_preferences.h"

namespace mnx {

namespace {

// A saved histogram's size in pixels.
constexpr double kSavedWidth = 800;
constexpr double kSavedHeight = 500;

}  // namespace

// A window without a parent: the toolkit lets a window's shortcuts act in
// its child windows too, so there Alt+A would add a point.
ResultsWindow::ResultsWindow(const Form1State& state, Platform& platform,
                             QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window),
      s_(state),
      platform_(platform),
      mainWindow_(mainWindow) {
  setObjectName("frmResults");
  Build();
  // SetKind needs the widgets made by Build. The window is not visible yet, so this only marks the
  // table stale, and the first Show computes it.
  SetKind(LoadResultsPreferences().table);
  SpracheEinstellen();
  resize(620, 560);
  // Placing needs the final size, so it comes after resize.
  PlaceBesideMainWindow();
}

// Beside the main window where the screen has room, so the picture stays
// in sight while rows are picked out on it.
void ResultsWindow::PlaceBesideMainWindow() {
  const QWidget* main = mainWindow_;
  // Without a main window or its screen, the window keeps the toolkit's default place.
  if (main == nullptr || main->screen() == nullptr) return;
  const QRect screen = main->screen()->availableGeometry();
  const QRect outer = main->frameGeometry();
  // Starts just right of the main window's frame, level with its top.
  QPoint place(outer.right() + 1, outer.top());
  // If it would run past the screen's right edge, it is pushed left until its right edge meets the
  // screen's, but never past the left edge. For example, with a screen of 0..1919, a width of 620
  // and a main frame ending at 1500, 1501+620 exceeds 1919, so x becomes 1299.
  if (place.x() + width() > screen.right()) {
    place.setX(std::max(screen.left(), screen.right() - width()));
  }
  // The top is kept on the screen. The inner max keeps the clamp range valid when the window is
  // taller than the screen, and the window then sits at the screen's top.
  place.setY(std::clamp(place.y(), screen.top(),
                        std::max(screen.top(), screen.bottom() - height())));
  move(place);
}

void ResultsWindow::Build() {
  optPoints_ = new QRadioButton(this);
  optPoints_->setObjectName("optPoints");
  optPairs_ = new QRadioButton(this);
  optPairs_->setObjectName("optPairs");
  cmdExport_ = new QPushButton(this);
  cmdExport_->setObjectName("cmdExport");
  cmdSaveHistogram_ = new QPushButton(this);
  cmdSaveHistogram_->setObjectName("cmdSaveHistogram");
  auto* choices = new QHBoxLayout;
  choices->addWidget(optPoints_);
  choices->addWidget(optPairs_);
  choices->addStretch();
  choices->addWidget(cmdExport_);
  choices->addWidget(cmdSaveHistogram_);

  model_ = new ResultsModel(this);
  tblResults_ = new QTableView(this);
  tblResults_->setObjectName("tblResults");
  tblResults_->setModel(model_);
  // Whole single rows, never edited, because the table only mirrors the list.
  tblResults_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblResults_->setSelectionMode(QAbstractItemView::SingleSelection);
  tblResults_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblResults_->verticalHeader()->hide();
  // Rows are a little taller than the font instead of the style's default height.
  tblResults_->verticalHeader()->setDefaultSectionSize(
      tblResults_->fontMetrics().height() + 6);
  tblResults_->horizontalHeader()->setStretchLastSection(true);
  histogram_ = new HistogramView(this);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(tblResults_);
  splitter->addWidget(histogram_);
  // Neither the table nor the histogram can be dragged down to nothing.
  splitter->setChildrenCollapsible(false);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  // The stretch factor gives all extra height to the splitter, not to the button row.
  layout->addWidget(splitter, 1);

  // clicked comes only from the user, not from setChecked, so SetKind's own setChecked calls do
  // not loop back here.
  connect(optPoints_, &QRadioButton::clicked, this,
          [this] { SetKind(ResultsKind::Points); });
  connect(optPairs_, &QRadioButton::clicked, this,
          [this] { SetKind(ResultsKind::Pairs); });
  connect(cmdExport_, &QPushButton::clicked, this,
          &ResultsWindow::exportRequested);
  connect(cmdSaveHistogram_, &QPushButton::clicked, this,
          &ResultsWindow::SaveHistogram);
  // The main window's export key works here too.
  connect(new QShortcut(QKeySequence("Ctrl+E"), this), &QShortcut::activated,
          this, &ResultsWindow::exportRequested);
  // The selection model exists only once the model is set, so this connection has to follow
  // setModel.
  connect(tblResults_->selectionModel(), &QItemSelectionModel::selectionChanged,
          this, &ResultsWindow::OnSelectionChanged);
  // A new table drops the selection without a signal of it.
  connect(model_, &QAbstractItemModel::modelReset, this,
          [this] { emit highlightChanged(std::nullopt); });
}

// Reports Points whenever the pairs button is not checked.
ResultsKind ResultsWindow::kind() const {
  return optPairs_->isChecked() ? ResultsKind::Pairs : ResultsKind::Points;
}

void ResultsWindow::SetKind(ResultsKind kind) {
  optPoints_->setChecked(kind == ResultsKind::Points);
  optPairs_->setChecked(kind == ResultsKind::Pairs);
  // The histogram and its save button make sense only for pairs.
  histogram_->setVisible(kind == ResultsKind::Pairs);
  cmdSaveHistogram_->setVisible(kind == ResultsKind::Pairs);
  ResultsPreferences preferences = LoadResultsPreferences();
  // Writes only on a real change. The constructor passes the loaded value, so nothing is written
  // at start.
  if (preferences.table != kind) {
    preferences.table = kind;
    SaveResultsPreferences(preferences);
  }
  stale_ = true;
  if (isVisible()) Recompute();
}

ResultsWindow::Inputs ResultsWindow::CurrentInputs() {
  return {platform_.DecimalSeparator(), s_.tilt.semModus, s_.tilt.txtWinkel,
          s_.calibration.formatX};
}

// The table depends on the list text, so any edit makes it stale.
void ResultsWindow::ListChanged() {
  stale_ = true;
  if (isVisible()) Recompute();
}

void ResultsWindow::Refresh() {
  const Inputs inputs = CurrentInputs();
  // Equal inputs would give the same table, so nothing is marked stale and nothing is computed.
  if (inputs == inputs_) return;
  // Storing the inputs here lets a second Refresh return early while the window is hidden.
  // Recompute takes them again when it runs.
  inputs_ = inputs;
  ListChanged();
}

void ResultsWindow::Recompute() {
  stale_ = false;
  // The snapshot taken here is what the next Refresh compares against.
  inputs_ = CurrentInputs();
  ResultsTable table = ResultsOf(kind(), s_.list, s_.tilt, inputs_.separator);
  // For points the histogram is left as it was; it is hidden then.
  if (table.kind() == ResultsKind::Pairs) {
    histogram_->SetHistogram(LengthHistogram(table.lengths()), inputs_.formatX,
                             inputs_.separator, words_);
  }
  // The table is moved only after its lengths fed the histogram; reading them after the move would
  // find it emptied.
  model_->SetTable(std::move(table), inputs_.separator);
  tblResults_->resizeColumnsToContents();
}

void ResultsWindow::SpracheEinstellen() {
  const Localisation& sprache = s_.sprache;
  // shownLanguage_ starts empty, so the first call always sets the texts.
  if (shownLanguage_ == sprache.SprachIndex) return;
  shownLanguage_ = sprache.SprachIndex;
  const auto word = [&sprache](const Message& message) {
    return MessageText(sprache, message);
  };
  const auto caption = [&word](const Message& message) {
    return QString::fromStdString(word(message));
  };
  setWindowTitle(caption(kResultsTitle));
  optPoints_->setText(caption(kPointsChoice));
  optPairs_->setText(caption(kPairsChoice));
  cmdExport_->setText(caption(kExportButton));
  cmdSaveHistogram_->setText(caption(kSaveHistogramButton));
  // The model looks up its header and note words itself.
  model_->SetWords(sprache);
  words_ = {word(kHistogramCount),  word(kLengthHeader),
            word(kHistogramPairs),  word(kHistogramMean),
            word(kHistogramSpread), word(kHistogramEmpty)};
  // Hands the current histogram back with the new words so that it redraws in the new language,
  // using the last computed format and separator.
  histogram_->SetHistogram(histogram_->histogram(), inputs_.formatX,
                           inputs_.separator, words_);
}

void ResultsWindow::SaveHistogram() {
  ResultsPreferences preferences = LoadResultsPreferences();
  // The preferences are saved back only when a target was chosen. A cancelled dialog leaves them
  // unsaved and returns at once.
  const std::optional<HistogramTarget> target = AskHistogramTarget(
      this, s_.sprache, ShownFileName(s_.picture.lblpfad), preferences);
  if (!target) return;
  SaveResultsPreferences(preferences);
  // The saved chart has the fixed size above, whatever the histogram's size on screen.
  const HistogramChart chart = histogram_->Chart(kSavedWidth, kSavedHeight);
  // SVG gives the chart as text, and any other format gives PNG bytes.
  const std::string bytes = target->format == PictureFormat::Svg
                                ? HistogramSvg(chart)
                                : ChartPng(chart).toStdString();
  WriteChosenFile(platform_, s_.sprache, kHistogramFailed, bytes, target->path);
}

void ResultsWindow::OnSelectionChanged() {
  // Single selection means at most one row. No row gives no highlight, and HighlightOf may itself
  // give none for a row left out.
  const QModelIndexList rows = tblResults_->selectionModel()->selectedRows();
  emit highlightChanged(
      rows.isEmpty() ? std::nullopt : model_->HighlightOf(rows.first().row()));
}

bool ResultsWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      // The language comes first because Recompute hands words_ to the histogram.
      SpracheEinstellen();
      if (stale_) Recompute();
      break;
    // Activation checks the language again, since it may have changed while the window stayed
    // open.
    case QEvent::WindowActivate:
      SpracheEinstellen();
      break;
    case QEvent::Hide:
      // A hidden window leaves no mark on the picture and no old selection when it shows again.
      emit highlightChanged(std::nullopt);
      tblResults_->clearSelection();
      break;
    default:
      break;
  }
  // The base class still handles every event, including the ones acted on above.
  return QWidget::event(event);
}

void ResultsWindow::keyPressEvent(QKeyEvent* event) {
  // Esc hides the window instead of closing it.
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ResultsWindow::closeEvent(QCloseEvent* event) {
  // Made once; closing only hides it, with its choices kept.
  event->ignore();
  hide();
}

}  // namespace mnx
