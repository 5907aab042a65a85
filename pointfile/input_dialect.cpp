#include "pointfile/input_dialect.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "numbers/box_number.h"
#include "numbers/characters.h"
#include "numbers/whole_number.h"

namespace PointFile {
namespace {

using Numbers::IsBlank;
using Numbers::IsDigit;

// The separators in the order in which they are tried.
constexpr Separator Candidates[] = {Separator::Semicolon, Separator::Tab, Separator::Comma, Separator::Blanks};

// The highest column number -c takes.
constexpr int MaxColumn = 100000;

// Whether a first line's reading shows that its fields are split right.
bool Fits(LineKind k, bool columnsChosen) {
  switch (k) {
    case LineKind::Point:
    case LineKind::Overflow:
    case LineKind::WrongHemisphere:
      return true;
    case LineKind::Ambiguous:
    case LineKind::NotAValue:
      return !columnsChosen;  // three values in a row
    default:
      return false;
  }
}

// The decimal mark of the values of the settling line, for writing back:
// that of a ";"-separated line's values (a comma when they have none), a
// comma for a TAB-separated line when one of its values has one.
char DecimalMarkOf(std::string_view line, Separator s, const PointFields& p) {
  if (s != Separator::Semicolon && s != Separator::Tab) return '.';
  bool point = false;
  for (int i = 0; i < p.count; ++i) {
    const ValueField& w = p.where[i];
    const std::string_view text = line.substr(w.begin, w.end - w.begin);
    if (text.find(',') != std::string_view::npos) return ',';
    point = point || text.find('.') != std::string_view::npos;
  }
  return point || s == Separator::Tab ? '.' : ',';
}

// Whether a field of the line split at s is a value as a whole, or a
// number but for its thousands separators.
bool AnyFieldHoldsValue(std::string_view line, Separator s, bool angles) {
  FieldCursor cursor(line, s);
  Field f;
  while (cursor.Next(f)) {
    if (f.quoting == Quoting::Broken) continue;  // text
    const std::string text = f.quoting == Quoting::Escaped
                                 ? Unquote(line, f)
                                 : std::string(line.substr(f.textBegin, f.textEnd - f.textBegin));
    if (HoldsValue(text, s, angles) || HasThousandsSeparators(text)) return true;
  }
  return false;
}

// The number of fields of a line split at s.
int FieldCount(std::string_view line, Separator s) {
  FieldCursor cursor(line, s);
  int n = 0;
  for (Field f; cursor.Next(f);) ++n;
  return n;
}

std::string AmbiguityMessage(const PointFields& p, PointShape shape) {
  const std::string coordinates = shape.angles ? "Breite, Länge" : "Rechtswert, Hochwert";
  const int* const s = p.suggestion;
  std::string example;  // the columns of the line itself where they are known
  if (s[0] > 0 && s[1] > 0 && s[2] > 0) {
    const std::string two = std::to_string(s[0]) + "," + std::to_string(s[1]);
    example = "-c " + two + "," + std::to_string(s[2]) + " bei Punktnummer, " + coordinates + ", Höhe";
    if (shape.heightOptional) example += " (ohne Höhe: -c " + two + ")";
  } else if (s[0] > 0 && s[1] > 0 && shape.heightOptional) {
    example = "-c " + std::to_string(s[0]) + "," + std::to_string(s[1]) + " bei Punktnummer, " + coordinates;
  } else {
    example = "-c 2,3,4 bei Punktnummer, " + coordinates + ", Höhe";
    if (shape.heightOptional) example += " (ohne Höhe: -c 2,3)";
  }
  return std::string("nicht eindeutig, welche Zahlen der Punkt sind (mehr als ") +
         (shape.heightOptional ? "zwei oder drei" : "drei") +
         " hintereinander oder Winkel in gemischter Form); die Spalten von " + coordinates +
         " und Höhe mit -c angeben, z. B. " + example + "; es wurde nichts umgerechnet";
}

}  // namespace

std::optional<ColumnChoice> ParseColumns(std::string_view text, int fewest) {
  ColumnChoice c;
  c.given = true;
  c.count = 0;
  for (const char ch : text) c.count += ch == ',';
  ++c.count;
  if (c.count < fewest || c.count > 3) return std::nullopt;
  std::size_t pos = 0;
  for (int i = 0; i < c.count; ++i) {
    const std::size_t comma = text.find(',', pos);
    const std::string_view item =
        Trimmed(text.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
    if (item.empty()) return std::nullopt;
    bool digits = true;
    for (const char ch : item) digits = digits && IsDigit(ch);
    if (digits) {
      const std::optional<long> n = Numbers::ParseWholeNumber(item, 1, MaxColumn);
      if (!n) return std::nullopt;
      c.numbers[i] = static_cast<int>(*n);
    } else {
      double number;
      if (Numbers::TryBoxNumber(item, ",", number) == 0) return std::nullopt;  // a number, but no column
      c.names[i] = std::string(item);
    }
    pos = comma + 1;
  }
  for (int i = 0; i < c.count; ++i) {
    for (int j = 0; j < i; ++j) {
      const bool same = c.numbers[i] ? c.numbers[i] == c.numbers[j]
                                     : !c.numbers[j] && FoldedName(c.names[i]) == FoldedName(c.names[j]);
      if (same) return std::nullopt;
    }
  }
  return c;
}

std::optional<Separator> ParseSeparator(std::string_view text) {
  if (text == ";" || text == "semicolon") return Separator::Semicolon;
  if (text == "tab" || text == "\t") return Separator::Tab;
  if (text == "," || text == "comma") return Separator::Comma;
  if (text == "blank" || text == " ") return Separator::Blanks;
  return std::nullopt;
}

std::string FoldedName(std::string_view name) {
  name = Trimmed(name);
  std::string out(name);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c + ('a' - 'A'));
    } else if (c == 0xC3 && i + 1 < out.size()) {
      // À to Þ (U+00C0 to U+00DE, but not ×) to à to þ
      const auto d = static_cast<unsigned char>(out[i + 1]);
      if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
      ++i;
    }
  }
  return out;
}

Separator OwnSeparator(std::string_view line) {
  for (const Separator s : Candidates) {
    if (s != Separator::Blanks && line.find(static_cast<char>(s)) != std::string_view::npos) return s;
  }
  return Separator::Blanks;
}

bool IsHeader(std::string_view line, bool angles, std::optional<Separator> separator) {
  if (separator) return !AnyFieldHoldsValue(line, *separator, angles);
  // A column name with a number in it ("Höhe 2016") is one field.
  const Separator own = OwnSeparator(line);
  if (AnyFieldHoldsValue(line, own, angles)) return false;
  // Split otherwise, a line with values in a row is a point line whose text
  // holds that separator ("P1 4417807.78 5968789.62 0 Notiz; alt").
  for (const Separator s : Candidates) {
    if (s == own) continue;
    PointDialect d;
    d.separator = s;
    d.angles = angles;
    d.values = 0;  // two values in a row are enough
    PointFields p{};
    const LineKind k = ReadPoint(line, d, p);
    if (k != LineKind::NoPoint && k != LineKind::ThousandsSeparators) return false;
  }
  return true;
}

bool InputDialect::ResolveNames(Separator s, PointDialect& d) const {
  std::vector<std::string> names;
  if (header_) {
    for (const std::string& text : FieldTexts(*header_, s)) names.push_back(FoldedName(text));
  }
  for (int i = 0; i < columns_.count; ++i) {
    if (columns_.numbers[i]) {
      d.column[i] = columns_.numbers[i] - 1;
      continue;
    }
    const std::string wanted = FoldedName(columns_.names[i]);
    int found = -1;
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (names[k] != wanted) continue;
      if (found >= 0) return false;  // twice: which one?
      found = static_cast<int>(k);
    }
    if (found < 0) return false;
    d.column[i] = found;
  }
  return true;
}

bool InputDialect::TakeHeader(std::string_view line) {
  if (firstLineSeen_) return false;
  firstLineSeen_ = true;
  if (!IsHeader(line, shape_.angles, separator_)) return false;
  header_ = std::string(line);
  return true;
}

PointDialect InputDialect::DialectFor(Separator s) const {
  PointDialect d;
  d.separator = s;
  d.angles = shape_.angles;
  d.columnsChosen = columns_.given;
  d.values = columns_.given ? columns_.count : shape_.heightOptional ? 0 : 3;
  d.heightOptional = shape_.heightOptional;
  return d;
}

bool InputDialect::ReadUnderSeparators(std::string_view line, Reading& r, LineKind& kind, PointFields& point) {
  bool reasonFound = false;
  for (const Separator s : Candidates) {
    if (separator_ ? s != *separator_
                   : s != Separator::Blanks && line.find(static_cast<char>(s)) == std::string_view::npos) {
      continue;
    }
    PointDialect d = DialectFor(s);
    if (columns_.given && !ResolveNames(s, d)) continue;
    r.namesFound = true;
    PointFields p{};
    const LineKind k = ReadPoint(line, d, p);
    if (Fits(k, columns_.given)) {
      if (!r.found) {
        r = Reading{true, true, d, k, p};
      } else if (k != r.kind || p.count != r.point.count ||
                 (k != LineKind::Ambiguous && !std::equal(p.values, p.values + p.count, r.point.values))) {
        // Split at another separator the line holds another point.
        Stop(std::string("nicht eindeutig, welches Zeichen die Felder trennt (") + SeparatorName(r.dialect.separator) +
                 " oder " + SeparatorName(s) + " geben verschiedene Punkte); das Trennzeichen mit --separator " +
                 "angeben (semicolon, tab, comma oder blank); es wurde nichts umgerechnet",
             StopChoice::Separator);
        decided_ = true;
        dialect_ = r.dialect;  // the first separator's split, for a preview
        if (dialect_.values == 0) dialect_.values = r.point.count;
        return false;
      }
    } else if (!reasonFound && k != LineKind::NoPoint) {
      // The reason a bad line is given: that of the first separator under
      // which the line shows more than "no three values".
      kind = k;
      point = p;
      reasonFound = true;
    }
  }
  return true;
}

InputDialect::Outcome InputDialect::Decide(std::string_view line, const Reading& r, LineKind& kind,
                                           PointFields& point) {
  decided_ = true;
  dialect_ = r.dialect;
  dialect_.decimalMark = DecimalMarkOf(line, r.dialect.separator, r.point);
  if (dialect_.values == 0) dialect_.values = r.point.count;  // the input's points have a height or not
  if (r.kind == LineKind::Ambiguous) {
    Stop(AmbiguityMessage(r.point, shape_), StopChoice::Columns);
    std::copy(r.point.suggestion, r.point.suggestion + 3, suggestion_.begin());
    return Outcome::Stop;
  }
  kind = r.kind;
  point = r.point;
  RenameHeader(line, r.point);
  return Outcome::Decided;
}

void InputDialect::RenameHeader(std::string_view line, const PointFields& point) {
  writtenHeader_ = header_;
  if (!header_) return;
  // A blank-separated header may be a title of a few words: only names of
  // -c say it names the columns.
  if (dialect_.separator == Separator::Blanks && !(columns_.given && columns_.HasNames())) return;
  HeaderColumns columns;
  columns.separator = dialect_.separator;
  columns.count = point.count;
  for (int i = 0; i < point.count; ++i) {
    if (columns_.given) {
      columns.fields[i] = dialect_.column[i];
      continue;
    }
    // Without chosen columns the header's fields line up with those of the
    // line.
    columns.fields[i] = point.where[i].field;
  }
  columns.lineFields = columns_.given ? 0 : FieldCount(line, dialect_.separator);
  if (std::optional<std::string> renamed = RenamedHeader(*header_, columns, names_)) writtenHeader_ = std::move(renamed);
}

std::string InputDialect::MissingNames() const {
  // The names that no separator finds exactly once in the header.
  std::string missing;
  for (int i = 0; i < columns_.count; ++i) {
    if (columns_.numbers[i]) continue;
    bool once = false;
    for (const Separator s : Candidates) {
      int count = 0;
      for (const std::string& text : FieldTexts(*header_, s)) {
        count += FoldedName(text) == FoldedName(columns_.names[i]);
      }
      once = once || count == 1;
    }
    if (once) continue;
    if (!missing.empty()) missing += ", ";
    missing += "\"" + columns_.names[i] + "\"";
  }
  return missing.empty() ? "der Namen" : missing;  // each found, but not under one separator
}

void InputDialect::Stop(std::string message, StopChoice choice) {
  stop_ = std::move(message);
  stopChoice_ = choice;
}

InputDialect::Outcome InputDialect::Settle(std::string_view line, LineKind& kind, PointFields& point) {
  kind = LineKind::PassThrough;
  if (IsPassThrough(line) || TakeHeader(line)) return Outcome::PassThrough;
  if (columns_.given && columns_.HasNames() && !header_) {
    Stop("-c nennt Spalten beim Namen, aber die Eingabe hat keine Kopfzeile (eine erste Zeile ohne Zahlen); "
         "es wurde nichts umgerechnet",
         StopChoice::Columns);
    return Outcome::Stop;
  }
  kind = LineKind::NoPoint;
  Reading r;
  if (!ReadUnderSeparators(line, r, kind, point)) return Outcome::Stop;
  if (r.found) return Decide(line, r, kind, point);
  if (!r.namesFound) {
    Stop("-c: Spalte " + MissingNames() + " steht nicht genau einmal in der Kopfzeile \"" + *header_ +
             "\"; es wurde nichts umgerechnet",
         StopChoice::Columns);
    return Outcome::Stop;
  }
  return Outcome::Undecided;
}

}  // namespace PointFile
