#include "pointfile/header_names.h"

#include <algorithm>
#include <vector>

namespace PointFile {
namespace {

using Official::Family;

// A field of the header and the text written in place of its name.
struct Replacement {
  std::size_t begin = 0, end = 0;
  std::string text;
};

// The name as it stands in a field: in quotes where the field had them or
// where the name holds the separator or a quote.
std::string FieldText(const std::string& name, Separator s, bool quoted) {
  const bool holdsSeparator = s == Separator::Blanks ? name.find_first_of(" \t") != std::string::npos
                                                     : name.find(static_cast<char>(s)) != std::string::npos;
  if (!quoted && !holdsSeparator && name.find('"') == std::string::npos) return name;
  std::string text = "\"";
  for (const char c : name) {
    if (c == '"') text += '"';
    text += c;
  }
  return text + "\"";
}

}  // namespace

ColumnNames ClassicColumnNames(const Geodesy::ConversionKind& kind) {
  if (kind.pipeline == Geodesy::Pipeline::GK2WGS84) return {"Breite", "Länge", "Höhe"};
  return {"Rechtswert", "Hochwert", "Höhe"};
}

ColumnNames TransformColumnNames(const Official::System& target, const Official::Axes& axes) {
  const std::string zone = target.zone ? std::to_string(target.zone) : std::string();
  switch (target.family) {
    case Family::DhdnGaussKrueger:
    case Family::Pulkovo83GaussKrueger:
    case Family::Rd83GaussKrueger:
      return {"Rechtswert", "Hochwert", ""};
    case Family::Etrs89Geographic:
      return {"Breite", "Länge", ""};
    case Family::Etrs89Utm:
      if (target.zone == 0) return {"Ostwert UTM (mit Zone)", "Nordwert UTM", ""};
      return {"Ostwert UTM" + zone, "Nordwert UTM" + zone, ""};
    case Family::Etrs89UtmZonePrefix:
      return {"Ostwert UTM" + zone + " (mit Zone)", "Nordwert UTM" + zone, ""};
    case Family::Utmref:
      return {"UTMREF", std::string(JoinedColumn), ""};
    case Family::Epsg:
      break;
  }
  if (axes.angular) return axes.latitudeFirst ? ColumnNames{"Breite", "Länge", ""} : ColumnNames{"Länge", "Breite", ""};
  const std::string name = Official::SystemName(target);
  return {name + " Achse 1", name + " Achse 2", ""};
}

std::optional<std::string> RenamedHeader(std::string_view header, const HeaderColumns& columns,
                                         const ColumnNames& names) {
  std::vector<Field> fields;
  FieldCursor cursor(header, columns.separator);
  for (Field f; cursor.Next(f);) fields.push_back(f);
  if (columns.lineFields != 0 && fields.size() != static_cast<std::size_t>(columns.lineFields)) return std::nullopt;
  // Two columns side by side that the lines join into one field: the first
  // name stands for both, the separator between them goes.
  const bool joined = names[1] == JoinedColumn && columns.count >= 2 && columns.fields[1] == columns.fields[0] + 1;
  std::vector<Replacement> replacements;
  for (int i = 0; i < columns.count; ++i) {
    const std::string& name = names[static_cast<std::size_t>(i)];
    if (name.empty()) continue;
    if (name == JoinedColumn) {
      if (!joined) continue;  // the lines leave that column empty; its name stays
      const auto column = static_cast<std::size_t>(columns.fields[i]);
      if (column >= fields.size() || replacements.empty()) return std::nullopt;
      const Field& f = fields[column];
      if (f.quoting == Quoting::Broken) return std::nullopt;
      replacements.back().end = f.quoting == Quoting::None ? f.textEnd : f.textEnd + 1;
      continue;
    }
    const auto column = static_cast<std::size_t>(columns.fields[i]);
    if (column >= fields.size()) return std::nullopt;
    const Field& f = fields[column];
    if (f.quoting == Quoting::Broken) return std::nullopt;
    Replacement r;
    if (f.quoting == Quoting::None) {
      const std::string_view text = Trimmed(header.substr(f.textBegin, f.textEnd - f.textBegin));
      if (text.empty()) return std::nullopt;
      r.begin = static_cast<std::size_t>(text.data() - header.data());
      r.end = r.begin + text.size();
      r.text = FieldText(name, columns.separator, false);
    } else {
      if (f.textBegin == f.textEnd) return std::nullopt;
      r.begin = f.textBegin - 1;  // with its quotes
      r.end = f.textEnd + 1;
      r.text = FieldText(name, columns.separator, true);
    }
    replacements.push_back(std::move(r));
  }
  if (replacements.empty()) return std::nullopt;
  std::sort(replacements.begin(), replacements.end(),
            [](const Replacement& a, const Replacement& b) { return a.begin < b.begin; });
  std::string out;
  std::size_t pos = 0;
  for (const Replacement& r : replacements) {
    out.append(header.substr(pos, r.begin - pos));
    out += r.text;
    pos = r.end;
  }
  out.append(header.substr(pos));
  return out;
}

}  // namespace PointFile
