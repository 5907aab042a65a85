#include "pointfile/point_reader.h"

#include <algorithm>
#include <string>

#include "numbers/angle_text.h"
#include "numbers/box_number.h"
#include "numbers/characters.h"
#include "geodesy/error.h"
#include "numbers/number_scan.h"

namespace PointFile {
namespace {

using Numbers::IsBlank;

// Where the value of a field stands: its quotes, or its text without the
// blanks around it.
void ValueSpan(std::string_view line, const Field& f, std::size_t& begin, std::size_t& end) {
  if (f.quoting == Quoting::Quoted || f.quoting == Quoting::Escaped) {
    begin = f.textBegin - 1;
    end = f.textEnd + 1;
    return;
  }
  begin = f.begin;
  end = f.end;
  while (begin < end && IsBlank(line[begin])) ++begin;
  while (end > begin && IsBlank(line[end - 1])) --end;
}

bool IsLatitudeLetter(char c) { return c == 'N' || c == 'S'; }
bool IsHemisphereLetter(char c) { return IsLatitudeLetter(c) || c == 'E' || c == 'O' || c == 'W'; }

enum class TokenKind {
  Value,     // a number, or an angle where angles are read
  Overflow,  // a number beyond the range of a double
  Broken,    // an angle that breaks a rule
  Text,      // anything else
};

// A value or a piece of text in a line.
struct Token {
  TokenKind kind = TokenKind::Text;
  std::size_t begin = 0, end = 0;  // in the line, quotes included
  int field = 0;                   // 0-based number of its first field
  bool quoted = false;
  bool plain = true;               // a number as the input boxes read it (no angle form)
  Numbers::AngleForm form = Numbers::AngleForm::Decimal;
  char hemisphere = '\0';
  double value = 0.0;
};

// Reads the whole text of one field (blanks around it allowed).
void ReadFieldText(std::string_view text, std::string_view decimal, bool angles, Token& t) {
  text = Trimmed(text);
  const char* const end = text.data() + text.size();
  const char mark = decimal.empty() ? '\0' : decimal[0];
  if (decimal.size() <= 1 && Numbers::ReadPlainNumber(text.data(), end, mark, t.value) == end) {
    t.kind = TokenKind::Value;
    return;
  }
  if (!angles) {
    const int error = Numbers::TryBoxNumber(text, decimal, t.value);
    t.kind = error == 0 ? TokenKind::Value : error == Geodesy::ErrOverflow ? TokenKind::Overflow : TokenKind::Text;
    return;
  }
  const Numbers::AngleReading a =
      Numbers::ReadAngle(text, decimal, Numbers::AngleAxis::Either, Numbers::LetterGap::Anywhere);
  if (a.error == Geodesy::ErrOverflow) {
    t.kind = TokenKind::Overflow;
  } else if (a.error != 0) {
    t.kind = a.ruleBroken ? TokenKind::Broken : TokenKind::Text;
  } else if (a.end != text.size()) {
    t.kind = TokenKind::Text;
  } else {
    t.kind = TokenKind::Value;
    t.value = a.degrees;
    t.form = a.form;
    t.hemisphere = a.hemisphere;
    double number;
    t.plain = Numbers::TryBoxNumber(text, decimal, number) == 0;
  }
}

// Blanks, then a hemisphere letter standing alone: the letter of the angle
// in front of it.
bool LoneLetterFollows(const char* p, const char* end) {
  while (p != end && IsBlank(*p)) ++p;
  return p != end && IsHemisphereLetter(*p) && (p + 1 == end || IsBlank(p[1]));
}

// The tokens of a line one by one.
class Tokens {
 public:
  Tokens(std::string_view line, const PointDialect& d)
      : line_(line),
        d_(d),
        cursor_(line, d.separator),
        decimal_(DecimalSeparatorOf(d.separator)),
        blanks_(d.separator == Separator::Blanks) {}

  // The next token; false at the end of the line.  With blanks as
  // separator an angle may take in several fields.
  bool Next(Token& t) {
    t = Token();
    t.field = field_;
    if (blanks_) {
      std::size_t p = cursor_.Position();
      while (p < line_.size() && IsBlank(line_[p])) ++p;
      if (p >= line_.size()) return false;
      if (line_[p] != '"') return NextInBlankLine(p, t);
    }
    Field f;
    if (!cursor_.Next(f)) return false;
    ++field_;
    ValueSpan(line_, f, t.begin, t.end);
    t.quoted = f.quoting != Quoting::None;
    if (f.quoting == Quoting::Broken) return true;  // text
    if (f.quoting == Quoting::Escaped) {
      ReadFieldText(Unquote(line_, f), decimal_, d_.angles, t);
    } else {
      ReadFieldText(line_.substr(f.textBegin, f.textEnd - f.textBegin), decimal_, d_.angles, t);
    }
    return true;
  }

 private:
  // An unquoted token at p in a blank-separated line.
  bool NextInBlankLine(std::size_t p, Token& t) {
    t.begin = p;
    const char* const lineEnd = line_.data() + line_.size();
    // The common case first: a plain number, read on the way.
    const char* const stop = Numbers::ReadPlainNumber(line_.data() + p, lineEnd, ',', t.value);
    if (stop && (stop == lineEnd || IsBlank(*stop)) && !(d_.angles && LoneLetterFollows(stop, lineEnd))) {
      t.kind = TokenKind::Value;
      t.end = static_cast<std::size_t>(stop - line_.data());
      cursor_.MoveTo(t.end);
      ++field_;
      return true;
    }
    std::size_t fieldEnd = p;
    while (fieldEnd < line_.size() && !IsBlank(line_[fieldEnd])) ++fieldEnd;
    t.end = fieldEnd;
    if (d_.angles) {
      ReadBlankAngle(p, fieldEnd, t);
    } else {
      const int error = Numbers::TryBoxNumber(line_.substr(p, fieldEnd - p), ",", t.value);
      t.kind = error == 0 ? TokenKind::Value : error == Geodesy::ErrOverflow ? TokenKind::Overflow : TokenKind::Text;
    }
    cursor_.MoveTo(t.end);
    ++field_;
    return true;
  }

  // An angle at p in a blank-separated line, whose first field ends at
  // fieldEnd; it may take in the fields behind it (N53 50.29794).
  void ReadBlankAngle(std::size_t p, std::size_t fieldEnd, Token& t) {
    const Numbers::AngleReading a =
        Numbers::ReadAngle(line_.substr(p), ",", Numbers::AngleAxis::Either, Numbers::LetterGap::Behind);
    const std::size_t end = p + a.end;
    if (a.error == 0 && (end == line_.size() || IsBlank(line_[end])) && !a.letterAndWholeDegrees) {
      t.kind = TokenKind::Value;
      t.end = end;
      t.value = a.degrees;
      t.form = a.form;
      t.hemisphere = a.hemisphere;
      double number;
      t.plain = end == fieldEnd && Numbers::TryBoxNumber(line_.substr(p, end - p), ",", number) == 0;
      // The fields it took in.
      for (std::size_t i = fieldEnd; i + 1 < end; ++i) {
        if (IsBlank(line_[i]) && !IsBlank(line_[i + 1])) ++field_;
      }
    } else if (a.error == Geodesy::ErrOverflow) {
      t.kind = TokenKind::Overflow;
    } else if (a.ruleBroken) {
      t.kind = TokenKind::Broken;
    }
  }

  std::string_view line_;
  const PointDialect& d_;
  FieldCursor cursor_;
  std::string_view decimal_;
  bool blanks_;
  int field_ = 0;
};

// In a blank-separated line a number with a lone hemisphere letter behind it
// ("100 N") reads as an angle; as the height it is the number, and the
// letter is text behind the point.
bool HeightWithTextBehind(std::string_view line, Token& t) {
  const std::string_view text = line.substr(t.begin, t.end - t.begin);
  std::size_t blank = 0;
  while (blank < text.size() && !IsBlank(text[blank])) ++blank;
  const std::string_view rest = Trimmed(text.substr(blank));
  double number;
  if (rest.size() != 1 || !IsHemisphereLetter(rest[0]) ||
      Numbers::TryBoxNumber(text.substr(0, blank), ",", number) != 0) {
    return false;
  }
  t.value = number;
  t.end = t.begin + blank;
  t.plain = true;
  return true;
}

// The values of a point found (count: 2 or 3): checks of the angles and the
// height.
LineKind Settle(std::string_view line, Token (&v)[3], int count, const PointDialect& d, PointFields& point) {
  const bool height = count == 3;
  if (height && d.angles && !v[2].plain && d.separator == Separator::Blanks) HeightWithTextBehind(line, v[2]);
  point.count = count;
  for (int i = 0; i < count; ++i) {
    point.values[i] = v[i].value;
    point.where[i] = {v[i].begin, v[i].end, v[i].quoted, v[i].field};
  }
  if (!height) {
    point.values[2] = 0.0;
    point.where[2] = {point.where[1].end, point.where[1].end, false, point.where[1].field};
  }
  for (int i = 0; i < count; ++i) {
    if (v[i].kind == TokenKind::Overflow) return LineKind::Overflow;
  }
  if (!d.angles) return LineKind::Point;
  if (height && !v[2].plain) {
    point.badColumn = v[2].field + 1;
    return LineKind::NotAValue;  // a height is a number
  }
  const bool latitudeLetter = v[0].hemisphere == '\0' || IsLatitudeLetter(v[0].hemisphere);
  const bool longitudeLetter = v[1].hemisphere == '\0' || !IsLatitudeLetter(v[1].hemisphere);
  if (!latitudeLetter || !longitudeLetter) return LineKind::WrongHemisphere;
  return LineKind::Point;
}

// The fewest and the most values of a point under the dialect.
int FewestValues(const PointDialect& d) { return d.values ? d.values : 2; }
int MostValues(const PointDialect& d) { return d.values ? d.values : 3; }

// Whether a run of angles (count of them, `before`: the text in front of
// it) can be read two ways; then the suggestion names the columns of the
// likelier one.
bool AnglesAmbiguous(std::string_view line, const PointDialect& d, const Token (&run)[4], int count,
                     const Token& before, PointFields& point) {
  // A lone hemisphere letter in front: a name, or the latitude's letter?
  // As a name, the run is the point.
  if (before.end > before.begin && before.end - before.begin == (before.quoted ? 3u : 1u) &&
      IsHemisphereLetter(line[before.quoted ? before.begin + 1 : before.begin])) {
    for (int i = 0; i < count; ++i) point.suggestion[i] = run[i].field + 1;
    return true;
  }
  // "N12 53.5 10.2 100": a point name N12, or 12°53.5' north?  And
  // "17 N53 50.29794 E010 44.96526": a point number 17 in front, or 17°?
  const bool firstReceiver = run[0].form == Numbers::AngleForm::Receiver;
  if (d.separator != Separator::Blanks || firstReceiver == (run[1].form == Numbers::AngleForm::Receiver)) return false;
  if (firstReceiver) {
    // As a name, the first field of the receiver's angle; its second
    // field starts the point.
    if (run[1].field <= run[0].field + 1) return true;  // one field: unknown
    point.suggestion[0] = run[0].field + 2;
    for (int i = 1; i < count; ++i) point.suggestion[i] = run[i].field + 1;
  } else {
    // As a point number, the first value; the point follows.
    for (int i = 1; i < count; ++i) point.suggestion[i - 1] = run[i].field + 1;
  }
  return true;
}

// Without chosen columns: the first run of values.
LineKind ReadRun(std::string_view line, const PointDialect& d, PointFields& point) {
  const int fewest = FewestValues(d), most = MostValues(d);
  Tokens tokens(line, d);
  Token run[4], t, before;  // `before`: the text in front of the run
  int count = 0;
  while (tokens.Next(t)) {
    if (t.kind == TokenKind::Broken) return LineKind::BrokenAngle;
    if (t.kind == TokenKind::Text) {
      if (count >= fewest) break;
      count = 0;
      before = t;
      continue;
    }
    run[count++] = t;
    if (count > most) break;
  }
  if (count < fewest) return LineKind::NoPoint;
  if (count > most) {
    for (int i = 1; i < count; ++i) point.suggestion[i - 1] = run[i].field + 1;
    return LineKind::Ambiguous;
  }
  point.sideBySide = true;
  if (d.angles && AnglesAmbiguous(line, d, run, count, before, point)) return LineKind::Ambiguous;
  Token values[3] = {run[0], run[1], run[2]};
  return Settle(line, values, count, d, point);
}

// The common line of a blank-separated file, read on the way: as many plain
// numbers as a point has and nothing but blanks around them.  False for any
// other line, which ReadRun then reads (to the same result where this one
// succeeds).
bool ReadPlainLine(std::string_view line, const PointDialect& d, PointFields& point) {
  const int fewest = FewestValues(d), most = MostValues(d);
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  const char* p = begin;
  int count = 0;
  for (;;) {
    while (p != end && IsBlank(*p)) ++p;
    if (p == end) break;
    if (count == most) return false;
    const char* const first = p;
    p = Numbers::ReadPlainNumber(p, end, ',', point.values[count]);
    if (!p || (p != end && !IsBlank(*p))) return false;
    point.where[count] = {static_cast<std::size_t>(first - begin), static_cast<std::size_t>(p - begin), false, count};
    ++count;
  }
  if (count < fewest) return false;
  if (count == 2) {
    point.values[2] = 0.0;
    point.where[2] = {point.where[1].end, point.where[1].end, false, 1};
  }
  point.count = count;
  point.sideBySide = true;
  return true;
}

// A chosen field of a common CSV line, starting at p: blanks, a plain
// number and blanks up to the separator (a TAB is a blank only where it
// does not separate the fields).  Returns where the field ends and sets
// the value and where it stands, or returns nullptr for any other field.
inline const char* ReadPlainField(const char* p, const char* end, char sep, char decimal, double& value,
                                  const char*& first, const char*& numberEnd) {
  const auto padding = [sep](char c) { return IsBlank(c) && c != sep; };
  first = p;
  while (first != end && padding(*first)) ++first;
  const char* stop = Numbers::ReadPlainNumber(first, end, decimal, value);
  if (!stop) return nullptr;
  numberEnd = stop;
  while (stop != end && padding(*stop)) ++stop;
  return stop == end || *stop == sep ? stop : nullptr;
}

// Another field of a common CSV line: up to the separator, without a
// quote; nullptr for a field with a quote.
inline const char* SkipPlainField(const char* p, const char* end, char sep) {
  for (; p != end && *p != sep; ++p) {
    if (*p == '"') return nullptr;
  }
  return p;
}

// The common line of a CSV file with chosen columns, read on the way: the
// chosen fields are plain numbers without quotes, and no quote stands in
// front of the last of them.  False for any other line, which ReadColumns
// then reads (to the same result where this one succeeds).
bool ReadPlainColumns(std::string_view line, const PointDialect& d, PointFields& point) {
  const char sep = static_cast<char>(d.separator);
  const char decimal = d.separator == Separator::Comma ? '\0' : ',';
  const int values = d.values;
  const int last = *std::max_element(d.column, d.column + values);
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  const char* p = begin;
  int found = 0;
  for (int n = 0; n <= last; ++n) {
    int chosen = -1;  // the value this field holds, if any
    for (int i = 0; i < values; ++i) {
      if (d.column[i] != n) continue;
      if (chosen >= 0) return false;  // one field for two values: read in general
      chosen = i;
    }
    const char *first, *numberEnd;
    const char* const fieldEnd =
        chosen < 0 ? SkipPlainField(p, end, sep)
                   : ReadPlainField(p, end, sep, decimal, point.values[chosen], first, numberEnd);
    if (!fieldEnd) return false;
    if (chosen >= 0) {
      point.where[chosen] = {static_cast<std::size_t>(first - begin), static_cast<std::size_t>(numberEnd - begin),
                             false, n};
      ++found;
    }
    if (fieldEnd == end) break;
    p = fieldEnd + 1;
  }
  if (values == 2) {
    point.values[2] = 0.0;
    point.where[2] = {point.where[1].end, point.where[1].end, false, point.where[1].field};
  }
  point.count = values;
  point.sideBySide = false;
  return found == values;
}

// An empty field, or one that holds "" only.
bool IsEmptyField(std::string_view line, const Field& f) {
  return f.quoting == Quoting::None ? Trimmed(line.substr(f.begin, f.end - f.begin)).empty()
                                    : f.quoting != Quoting::Broken && f.textBegin == f.textEnd;
}

// The fields of the chosen columns; false (MissingColumn) when one is
// not there.
bool FindChosenFields(std::string_view line, const PointDialect& d, Field (&fields)[3], PointFields& point) {
  FieldCursor cursor(line, d.separator);
  bool found[3] = {false, false, false};
  const int last = *std::max_element(d.column, d.column + d.values);
  Field f;
  for (int n = 0; n <= last && cursor.Next(f); ++n) {
    for (int i = 0; i < d.values; ++i) {
      if (d.column[i] == n) {
        fields[i] = f;
        found[i] = true;
      }
    }
  }
  for (int i = 0; i < d.values; ++i) {
    if (!found[i]) {
      point.badColumn = d.column[i] + 1;
      return false;
    }
  }
  return true;
}

// The angle of chosen column i in a blank-separated line: it may take in
// the fields behind it (N53 50.29794), but not another chosen one.
LineKind ReadSpanningAngle(std::string_view line, const PointDialect& d, const Field (&fields)[3], int i, Token& t,
                           PointFields& point) {
  const Field& g = fields[i];
  const Numbers::AngleReading a =
      Numbers::ReadAngle(line.substr(g.begin), ",", Numbers::AngleAxis::Either, Numbers::LetterGap::Behind);
  const std::size_t end = g.begin + a.end;
  if (a.error != 0 || (end != line.size() && !IsBlank(line[end]))) {
    t.kind = a.error == Geodesy::ErrOverflow ? TokenKind::Overflow : a.ruleBroken ? TokenKind::Broken : TokenKind::Text;
    return LineKind::Point;
  }
  for (int j = 0; j < d.values; ++j) {
    if (j != i && fields[j].begin > g.begin && fields[j].begin < end) {
      point.badColumn = d.column[i] + 1;
      return LineKind::SpansColumn;
    }
  }
  t.kind = TokenKind::Value;
  t.end = end;
  t.value = a.degrees;
  t.form = a.form;
  t.hemisphere = a.hemisphere;
  return LineKind::Point;
}

// The value of chosen column i; LineKind::Point when it is one, else why
// the line is bad.
LineKind ReadChosenValue(std::string_view line, const PointDialect& d, const Field (&fields)[3], int i, Token& t,
                         PointFields& point) {
  const Field& g = fields[i];
  t.field = d.column[i];
  ValueSpan(line, g, t.begin, t.end);
  t.quoted = g.quoting != Quoting::None;
  const bool angle = d.angles && i < 2;
  const std::string_view decimal = DecimalSeparatorOf(d.separator);
  if (g.quoting == Quoting::Broken) {
    t.kind = TokenKind::Text;
  } else if (d.separator == Separator::Blanks && !t.quoted && angle) {
    if (const LineKind k = ReadSpanningAngle(line, d, fields, i, t, point); k != LineKind::Point) return k;
  } else if (g.quoting == Quoting::Escaped) {
    ReadFieldText(Unquote(line, g), decimal, angle, t);
  } else {
    ReadFieldText(line.substr(g.textBegin, g.textEnd - g.textBegin), decimal, angle, t);
  }
  if (t.kind != TokenKind::Broken && t.kind != TokenKind::Text) return LineKind::Point;
  point.badColumn = d.column[i] + 1;
  return t.kind == TokenKind::Broken ? LineKind::BrokenAngle : LineKind::NotAValue;
}

// Whether the values stand in order with nothing but blanks between them.
bool SideBySide(std::string_view line, const Token (&v)[3], int count) {
  for (int i = 0; i + 1 < count; ++i) {
    const Token& a = v[i];
    const Token& b = v[i + 1];
    if (b.begin < a.end || Trimmed(line.substr(a.end, b.begin - a.end)).size() != 0) return false;
  }
  return true;
}

// With chosen columns.
LineKind ReadColumns(std::string_view line, const PointDialect& d, PointFields& point) {
  Field fields[3];
  if (!FindChosenFields(line, d, fields, point)) return LineKind::MissingColumn;
  int count = d.values;
  if (count == 3 && d.heightOptional && IsEmptyField(line, fields[2])) count = 2;  // no height
  Token v[3];
  for (int i = 0; i < count; ++i) {
    if (const LineKind k = ReadChosenValue(line, d, fields, i, v[i], point); k != LineKind::Point) return k;
  }
  point.sideBySide = SideBySide(line, v, count);
  return Settle(line, v, count, d, point);
}

// The 1-based number of the first field (or of field `only`, 0-based, when
// it is not -1) that is no value but a number with thousands separators;
// 0 for none.
int ThousandsField(std::string_view line, const PointDialect& d, int only) {
  FieldCursor cursor(line, d.separator);
  Field f;
  for (int n = 0; cursor.Next(f); ++n) {
    if (only >= 0 && n != only) continue;
    if (f.quoting == Quoting::Broken) continue;
    const std::string_view text = line.substr(f.textBegin, f.textEnd - f.textBegin);
    if (HasThousandsSeparators(text) && !HoldsValue(text, d.separator, d.angles)) return n + 1;
    if (n == only) break;
  }
  return 0;
}

}  // namespace

std::string_view DecimalSeparatorOf(Separator s) { return s == Separator::Comma ? "" : ","; }

bool HoldsValue(std::string_view text, Separator s, bool angles) {
  Token t;
  ReadFieldText(text, DecimalSeparatorOf(s), angles, t);
  return t.kind == TokenKind::Value || t.kind == TokenKind::Overflow;
}

bool IsPassThrough(std::string_view line) {
  std::size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  if (first == line.size() || line[first] == '#') return true;
  if (line[first] != ';' && line[first] != ',') return false;
  // A spreadsheet's empty row: separators and blanks only.
  for (std::size_t i = first + 1; i < line.size(); ++i) {
    if (!IsBlank(line[i]) && line[i] != ';' && line[i] != ',') return false;
  }
  return true;
}

bool HasThousandsSeparators(std::string_view text) {
  text = Trimmed(text);
  std::size_t i = 0;
  const auto digits = [&text, &i] {
    const std::size_t start = i;
    while (i < text.size() && Numbers::IsDigit(text[i])) ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t lead = digits();
  if (lead < 1 || lead > 3 || i == text.size()) return false;
  const char group = text[i];
  if (group != '.' && group != ',') return false;
  while (i < text.size() && text[i] == group) {
    ++i;
    if (digits() != 3) return false;
  }
  if (i == text.size()) return true;
  const char decimal = group == '.' ? ',' : '.';
  if (text[i] != decimal) return false;
  ++i;
  return digits() >= 1 && i == text.size();
}

LineKind ReadPoint(std::string_view line, const PointDialect& d, PointFields& point) {
  // The common lines, read on the way, set all of a point that its line is
  // written with; the general readings start from nothing.
  if (d.separator == Separator::Blanks && !d.columnsChosen && ReadPlainLine(line, d, point)) return LineKind::Point;
  point = PointFields();
  if (IsPassThrough(line)) return LineKind::PassThrough;
  LineKind kind;
  if (!d.columnsChosen) {
    kind = ReadRun(line, d, point);
  } else if (d.separator != Separator::Blanks && ReadPlainColumns(line, d, point)) {
    return LineKind::Point;
  } else {
    point = PointFields();
    kind = ReadColumns(line, d, point);
  }
  if (kind == LineKind::NoPoint || kind == LineKind::NotAValue) {
    // A number that only its thousands separators keep from being one.
    const int only = kind == LineKind::NotAValue ? point.badColumn - 1 : -1;
    if (const int field = ThousandsField(line, d, only)) {
      point.badColumn = field;
      return LineKind::ThousandsSeparators;
    }
  }
  return kind;
}

}  // namespace PointFile
