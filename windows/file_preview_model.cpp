/*
 * A table model over a PointFile::Preview: one row per previewed line, one column per field.
 * SetPreview resets the whole model and the column roles, and SetRoles afterwards changes only the
 * headers. data colours each cell from the line's kind, its reason and the fields of the point's
 * values, and headerData puts the line numbers on rows and the field names with their roles on
 * columns.
 */
#include "windows/file_preview_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>

#include "windows/text.h"

namespace Windows {
namespace {

// The shades of the table.
const QColor HeaderShade(0xE8, 0xE8, 0xE8);
// Ambiguous, bad, header and passed-through lines each get a look of their own; data decides which
// one wins.
const QColor BadShade(0xFF, 0xD6, 0xD6);
const QColor AmbiguousShade(0xFF, 0xE0, 0xA0);
const QColor PassThroughText(0x80, 0x80, 0x80);
// Indexed by role − 1: First, Second, Height.
const std::array<QColor, 3> ValueShades = {QColor(0xD4, 0xEC, 0xFF), QColor(0xD8, 0xF5, 0xD0),
                                           QColor(0xF0, 0xE4, 0xFF)};

}  // namespace

// None falls through to the dash, as would any value outside the enum.
QString RoleName(ColumnRole role, bool angles) {
  switch (role) {
    case ColumnRole::First:
      return angles ? QStringLiteral("Breite") : QStringLiteral("Rechtswert/Ostwert");
    case ColumnRole::Second:
      return angles ? QStringLiteral("Länge") : QStringLiteral("Hochwert/Nordwert");
    case ColumnRole::Height:
      return QStringLiteral("Höhe");
    case ColumnRole::None:
      break;
  }
  return QStringLiteral("—");
}

FilePreviewModel::FilePreviewModel(QObject* parent) : QAbstractTableModel(parent) {}

// Example: header fields 3, lines with 4 and 2 fields give 4 columns. The roles go back to None,
// so SetRoles has to follow a new preview.
void FilePreviewModel::SetPreview(const PointFile::Preview& preview, bool angles) {
  beginResetModel();
  preview_ = preview;
  angles_ = angles;
  columns_ = static_cast<int>(preview_.headerFields.size());
  for (const PointFile::PreviewLine& line : preview_.lines)
    columns_ = std::max(columns_, static_cast<int>(line.fields.size()));
  // At least one column, so an empty preview still has a header and SetRoles' range 0…columns_ − 1
  // is not empty.
  columns_ = std::max(columns_, 1);
  roles_.assign(static_cast<std::size_t>(columns_), ColumnRole::None);
  endResetModel();
}

void FilePreviewModel::SetRoles(const std::vector<ColumnRole>& roles) {
  roles_ = roles;
  // Too short a list is padded with None and too long a one is cut to the columns shown.
  roles_.resize(static_cast<std::size_t>(columns_), ColumnRole::None);
  emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

// A linear search by file line number, since rows follow the previewed lines and numbers may skip.
int FilePreviewModel::RowOfLine(std::uint64_t line) const {
  for (std::size_t row = 0; row < preview_.lines.size(); ++row) {
    if (preview_.lines[row].number == line) return static_cast<int>(row);
  }
  return -1;
}

int FilePreviewModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(preview_.lines.size());
}

int FilePreviewModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QString FilePreviewModel::Shown(const std::string& text) const {
  return FromUtf8(text);  // the preview's lines are UTF-8 whatever the input's encoding
}

// The point's i-th value maps to the role i + 1 (the 0th to First), which follows the enum order
// after None.
ColumnRole FilePreviewModel::ValueRole(const PointFile::PreviewLine& line, int column) const {
  if (line.kind != PointFile::LineKind::Point) return ColumnRole::None;
  for (int i = 0; i < line.point.count; ++i) {
    if (line.point.where[i].field == column) return static_cast<ColumnRole>(i + 1);
  }
  return ColumnRole::None;
}

QVariant FilePreviewModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const PointFile::PreviewLine& line = preview_.lines[static_cast<std::size_t>(index.row())];
  const int column = index.column();
  const bool bad = !line.reason.empty();
  switch (role) {
    case Qt::DisplayRole:
      if (column < static_cast<int>(line.fields.size())) return Shown(line.fields[static_cast<std::size_t>(column)]);
      // A bad line that has no text shows a placeholder in its first cell.
      if (column == 0 && line.text.empty() && bad) return QStringLiteral("(Zeile nicht gelesen)");
      return {};
    case Qt::ToolTipRole:
      if (bad) return QStringLiteral("Zeile %1: %2").arg(line.number).arg(FromUtf8(line.reason));
      if (const ColumnRole r = ValueRole(line, column); r != ColumnRole::None) return RoleName(r, angles_);
      if (line.header) return QStringLiteral("Kopfzeile: wird übernommen");
      return {};
    // Ambiguous comes before bad, bad before header, and the header before the value shading.
    case Qt::BackgroundRole:
      if (line.kind == PointFile::LineKind::Ambiguous) return QBrush(AmbiguousShade);
      if (bad) return QBrush(BadShade);
      if (line.header) return QBrush(HeaderShade);
      if (const ColumnRole r = ValueRole(line, column); r != ColumnRole::None) {
        return QBrush(ValueShades[static_cast<std::size_t>(r) - 1]);
      }
      return {};
    case Qt::ForegroundRole:
      // Passed-through lines are grey unless they are the header, which the bold font marks
      // instead.
      if (line.kind == PointFile::LineKind::PassThrough && !line.header) return QBrush(PassThroughText);
      return {};
    case Qt::FontRole:
      if (line.header) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    default:
      return {};
  }
}

QVariant FilePreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    // The row header is the line's number in the input, not the row index.
    if (role == Qt::DisplayRole && section < static_cast<int>(preview_.lines.size())) {
      return QString::number(preview_.lines[static_cast<std::size_t>(section)].number);
    }
    return {};
  }
  // Sections past roles_ count as None.
  const ColumnRole r =
      section < static_cast<int>(roles_.size()) ? roles_[static_cast<std::size_t>(section)] : ColumnRole::None;
  switch (role) {
    case Qt::DisplayRole: {
      QString text = QStringLiteral("Spalte %1").arg(section + 1);
      if (section < static_cast<int>(preview_.headerFields.size())) {
        text += QStringLiteral(": ") + Shown(preview_.headerFields[static_cast<std::size_t>(section)]);
      }
      // Two lines, e.g. "Spalte 1: x" and "▾ Rechtswert/Ostwert" for a First column of eastings
      // whose header field is x.
      return text + QStringLiteral("\n▾ ") + RoleName(r, angles_);
    }
    case Qt::ToolTipRole:
      return QStringLiteral("Klicken: Rolle der Spalte wählen (Rechtswert, Hochwert, Höhe, …)");
    case Qt::BackgroundRole:
      if (r != ColumnRole::None) return QBrush(ValueShades[static_cast<std::size_t>(r) - 1]);
      return {};
    default:
      return {};
  }
}

}  // namespace Windows
