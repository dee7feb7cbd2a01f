/*
 * Presents a ResultsTable as a Qt table model, with one row per table row and one column per table
 * column. SetTable replaces the table in one model reset, together with the decimal separator its
 * cells are formatted with. SetWords only refreshes headers and cells in place, from the
 * localisation it is given. Note cells show a localised text picked by the row's note value, while
 * other cells use the table's own formatting. HighlightOf maps a row to the mark it stands for.
 */
#include "results_model.h"

#include <QColor>
#include <utility>

#include "results/results_export.h"
#include "results/results_texts.h"

namespace mnx {

namespace {

QString Text(const std::string& text) {
  // The explicit length keeps any zero bytes inside the text.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ResultsModel::ResultsModel(QObject* parent) : QAbstractTableModel(parent) {
  // The default Localisation fills headers and notes before any SetWords call, so data and
  // headerData have texts from the start.
  SetWords(Localisation{});
}

void ResultsModel::SetTable(ResultsTable table, char decimalSeparator) {
  // A full reset is used because both the rows and the columns may change with the table.
  beginResetModel();
  table_ = std::move(table);
  separator_ = decimalSeparator;
  endResetModel();
}

void ResultsModel::SetWords(const Localisation& sprache) {
  const auto word = [&sprache](const Message& message) {
    return Text(MessageText(sprache, message));
  };
  point_ = word(kPointHeader);
  pair_ = word(kPairHeader);
  dyCompensated_ = word(kDyCompensatedHeader);
  length_ = word(kLengthHeader);
  note_ = word(kNoteHeader);
  // data indexes this list by the note's numeric value, so the order must follow the note values;
  // entry 0 is an empty text.
  notes_ = {QString(),
            word(kNotAPointNote),
            word(kDxSkippedNote),
            word(kDySkippedNote),
            word(kDxDySkippedNote),
            word(kNoPartnerNote),
            word(kNoFinalBreakNote)};
  // With no columns, columnCount() - 1 would give the range -1, so no signal is sent.
  if (columnCount() > 0) {
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  }
  if (rowCount() > 0) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }
}

std::optional<MarkHighlight> ResultsModel::HighlightOf(int row) const {
  if (row < 0 || row >= rowCount()) return std::nullopt;
  const std::size_t number = table_.number(static_cast<std::size_t>(row));
  // Number 0 marks a row the statistics leave out and has no mark. Other numbers count from 1: a
  // row numbered 3 highlights mark index 2.
  if (number == 0) return std::nullopt;
  return MarkHighlight{table_.kind() == ResultsKind::Points
                           ? MarkHighlight::Kind::Point
                           : MarkHighlight::Kind::Pair,
                       number - 1};
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
  // The table is flat, so a valid parent has no children.
  return parent.isValid() ? 0 : static_cast<int>(table_.rowCount());
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.columns().size());
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const auto column = static_cast<std::size_t>(index.column());
  // The index is taken to be in range, as views ask only within rowCount and columnCount.
  const bool isNote = table_.columns()[column] == ResultsColumn::Note;
  switch (role) {
    case Qt::DisplayRole:
      if (isNote) return notes_[static_cast<int>(table_.note(row))];
      // Cells are formatted with the separator given to the last SetTable call.
      return Text(table_.Cell(row, column, separator_));
    case Qt::TextAlignmentRole:
      // Notes read left-aligned; numbers are right-aligned so their digits line up.
      return isNote ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                    : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
      // A row the statistics leave out stands back.
      if (table_.number(row) == 0) return QColor(Qt::darkGray);
      return {};
    default:
      return {};
  }
}

QString ResultsModel::Header(ResultsColumn column) const {
  switch (column) {
    case ResultsColumn::Number:
      return table_.kind() == ResultsKind::Points ? point_ : pair_;
    case ResultsColumn::DyCompensated:
      return dyCompensated_;
    case ResultsColumn::Length:
      return length_;
    case ResultsColumn::Note:
      return note_;
    // The remaining columns take their names from the export, with no localised header.
    default:
      return Text(std::string(ExportColumnName(table_.kind(), column)));
  }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation,
                                  int role) const {
  // Anything other than an in-range horizontal display header falls back to the base class, which
  // includes the vertical row headers.
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= columnCount()) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return Header(table_.columns()[static_cast<std::size_t>(section)]);
}

}  // namespace mnx
