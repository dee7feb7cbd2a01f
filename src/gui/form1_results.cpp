// The main window's results: the results window (F8) and the export of the
// results table (Ctrl+E), with their menu entries.
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "export_dialog.h"
#include "file_names.h"
#include "form1.h"
#include "picture_overlays.h"
#include "results/results_export.h"
#include "results/results_texts.h"
#include "results_window.h"
#include "view_preferences.h"

namespace mnx {

namespace {

const QKeySequence kExportKey("Ctrl+E");

// The key sink is a line edit, which keeps Ctrl+E for itself (the end of
// the line); the export's shortcut must reach the menu from there.
class ExportKeyThrough : public QObject {
 public:
  explicit ExportKeyThrough(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride &&
        QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) ==
            kExportKey) {
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

QAction* AddEntry(QMenu* menu, const char* name, const QString& caption,
                  const QKeySequence& shortcut) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  return action;
}

}  // namespace

void Form1::ConnectResultsEvents() {
  Form1Menus& m = menus_;
  m.mnuDatei->addSeparator();
  m.mnuExport = AddEntry(m.mnuDatei, "mnuExport", "Ergebnisse &exportieren...",
                         kExportKey);
  m.mnuResults =
      AddEntry(m.mnuSettings, "mnuResults", "E&rgebnisse", Qt::Key_F8);
  connect(m.mnuExport, &QAction::triggered, this, &Form1::mnuExport_Click);
  connect(m.mnuResults, &QAction::triggered, this, &Form1::mnuResults_Click);
  txtCoords_->installEventFilter(new ExportKeyThrough(this));
  // A hand edit reaches the table once typing pauses, as it reaches the
  // marks.
  connect(listEditPause_, &QTimer::timeout, this, [this] {
    if (frmResults_ != nullptr) frmResults_->ListChanged();
  });
}

void Form1::mnuResults_Click() {
  if (frmResults_ == nullptr) {
    frmResults_ = new ResultsWindow(s_, platform_, this);
    connect(frmResults_, &ResultsWindow::highlightChanged, overlays_,
            &PictureOverlays::SetHighlight);
    connect(frmResults_, &ResultsWindow::exportRequested, this,
            &Form1::mnuExport_Click);
  }
  frmResults_->show();
  frmResults_->raise();
  frmResults_->activateWindow();
}

// Exports the table the results window shows, or showed last.
void Form1::mnuExport_Click() {
  if (loading_) return;
  ResultsPreferences preferences = LoadResultsPreferences();
  const ResultsKind kind =
      frmResults_ != nullptr ? frmResults_->kind() : preferences.table;
  QWidget* parent = frmResults_ != nullptr && frmResults_->isActiveWindow()
                        ? static_cast<QWidget*>(frmResults_)
                        : this;
  const std::optional<ExportTarget> target = AskExportTarget(
      parent, s_.sprache, ShownFileName(s_.picture.lblpfad), preferences);
  if (!target) return;
  SaveResultsPreferences(preferences);
  const char separator = platform_.DecimalSeparator();
  const std::string text = ExportText(
      ResultsOf(kind, s_.list, s_.tilt, separator), target->format, separator);
  WriteChosenFile(platform_, s_.sprache, kExportFailed, text, target->path);
}

void Form1::ShowResults() {
  if (frmResults_ != nullptr) frmResults_->Refresh();
}

}  // namespace mnx
