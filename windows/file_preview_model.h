// The preview table of the file window: the first lines of an input split
// into fields as the reader sees them, a row per line (its number in the
// row header), a column per field.  The header line, passed-through lines,
// bad lines (with gkconv's reason) and the line that makes the input
// ambiguous are marked; in each point line the fields of the point's values
// are shaded.  Each column's header names the field (from the input's
// header line) and its role in the point.
#pragma once

#include <QAbstractTableModel>
#include <array>
#include <cstdint>
#include <vector>

#include "pointfile/preview.h"

namespace Windows {

// What a column is to the point.
enum class ColumnRole { None, First, Second, Height };

// The German name of a role for a source in latitude and longitude
// (angles) or in easting and northing: "Rechtswert/Ostwert", "Breite", ...
QString RoleName(ColumnRole role, bool angles);

class FilePreviewModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit FilePreviewModel(QObject* parent = nullptr);

  // Shows a preview; `angles`: the point's coordinates are latitude and longitude.
  void SetPreview(const PointFile::Preview& preview, bool angles);
  // The role of each column as the header shows it.
  void SetRoles(const std::vector<ColumnRole>& roles);
  const PointFile::Preview& Preview() const { return preview_; }
  const std::vector<ColumnRole>& Roles() const { return roles_; }

  // The row of the line with the given number, -1 when it is not shown.
  int RowOfLine(std::uint64_t line) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  // The role of field `column` in a point line, None when it holds no value.
  ColumnRole ValueRole(const PointFile::PreviewLine& line, int column) const;
  QString Shown(const std::string& text) const;

  PointFile::Preview preview_;
  bool angles_ = false;
  int columns_ = 0;
  std::vector<ColumnRole> roles_;
};

}  // namespace Windows
