#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <optional>

#include "i18n/language_choice.h"
#include "results/results_table.h"
#include "view/marks.h"

namespace mnx {

// The results table for a table view: each cell is read from the list when
// the view shows it, so a list of a million points costs only the rows'
// places. Numbers carry the regional decimal separator; the header and
// the notes are in the current language.
class ResultsModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ResultsModel(QObject* parent = nullptr);

  void SetTable(ResultsTable table, char decimalSeparator);
  const ResultsTable& table() const { return table_; }

  // Looks the header and note words up in the current language.
  void SetWords(const Localisation& sprache);

  // The point or pair of a row among the marks; none for a row left out.
  std::optional<MarkHighlight> HighlightOf(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role) const override;

 private:
  QString Header(ResultsColumn column) const;

  ResultsTable table_;
  char separator_ = '.';
  QString point_, pair_, dyCompensated_, length_, note_;
  std::array<QString, 7> notes_;  // by RowNote
};

}  // namespace mnx
